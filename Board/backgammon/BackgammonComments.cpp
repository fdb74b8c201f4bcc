// The opponents' comments: the event's situations to the speaking seat's character.
#include "backgammon/BackgammonGame.h"

#include "backgammon/rules/CommentEvents.h"
#include "common/Random.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

#include <cctype>
#include <cstdlib>

using namespace backgammon;

namespace {
// Shared by all games; while set, it receives the reports instead of the shell.
BackgammonGame::CommentSink gSink = nullptr;

// A name that starts with a digit is taken as the id itself, so "105" gives 105; others are looked
// up through the shell. No name or no shell gives -1.
int SituationOf(Shell *shell, const char *name) {
  if (!name) return -1;
  if (std::isdigit(static_cast<unsigned char>(name[0]))) return std::atoi(name);
  return shell ? shell->GetCharacterLines().FindSituationByName(name).id : -1;
}
} // namespace

void BackgammonGame::SetCommentSink(CommentSink sink) { gSink = sink; }

bool BackgammonGame::IsComputerToMoveAgainstHuman() const {
  const int seat = match.SeatToMove();
  // The seat is tested first because 1 - seat names the opponent only for seats 0 and 1.
  return seat >= 0 && !IsHumanSeat(seat) && IsHumanSeat(1 - seat);
}

bool BackgammonGame::IsHumanToMoveAgainstComputer() const {
  const int seat = match.SeatToMove();
  return seat >= 0 && IsHumanSeat(seat) && !IsHumanSeat(1 - seat);
}

// The seat is read at the time of the call. Once a move may have passed the turn, callers use
// ReportCommentAs with the seat they saved.
void BackgammonGame::ReportComment(int event, vokScript *client) { ReportCommentAs(event, match.SeatToMove(), client); }

void BackgammonGame::ReportCommentAs(int event, int seat, vokScript *client) {
  Shell *shell = GetProductShell();
  CommentContext context;
  context.notStarted = match.NotStarted();
  context.seatToMove = seat;
  context.human[0] = IsHumanSeat(0);
  context.human[1] = IsHumanSeat(1);
  context.anyTalking = shell && shell->IsAnyCharacterTalking();
  context.doubles = match.Position().doubles;
  context.movesLeft = match.Position().movesLeft;
  context.leader = match.Strategy().leader;
  // Static, so that without an application the draws continue from call to call instead of
  // repeating the first.
  static Random fallback(1);
  Random *random = gApplication ? gApplication->GetRandom() : nullptr;
  // The sampler files its characters' lines under situations of its own.
  const bool sampler = gFramework.sampleEdition;
  const auto choice = ChooseComment(event, context, random ? *random : fallback, sampler);
  if (!choice) {
    // A script that waits for the comment has already set its next state; with nothing to say, its
    // wait ends here.
    if (client) client->SetTicks(0);
    return;
  }
  const SituationReport report{choice->seat, SituationOf(shell, choice->first), SituationOf(shell, choice->second),
                               choice->choice, choice->importance};
  // The sink takes over the client too: its ticks are not touched here.
  if (gSink) return gSink(report, client);
  if (shell)
    shell->ReportSituation(&report, client, 0, true);
  else if (client)
    client->SetTicks(0);
}
