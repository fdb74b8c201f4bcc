// The computer's move and what its character says after the game's events.
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiComments.h"
#include "reversi/rules/ReversiHost.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

// The parameter is unused: the side to move comes from currentSeat_ through GetPosition. The skill
// is read for each move, so a changed setting counts from the next one. The chosen square goes
// through PostMove, just like a person's.
void ReversiGame::DoComputerMove(ReversiPlayer *) {
  if (!computer_)
    computer_ = new ReversiAI;
  ReversiPosition position;
  GetPosition(position);
  computer_->Prepare(Rules(), position, moveCount_, GetSettings().skill);
  computer_->Search();
  if (computer_->BestX() < 0)
    return; // no legal square: the script reaches here only with one
  PostMove(kReversiPickSquare, computer_->BestX(), computer_->BestY(), 0);
}

// Gathers the facts of the event, lets ChooseReversiComment pick a remark and passes it to the
// shell together with the script.
void ReversiGame::PickComment(int event, vokScript *script) {
  Shell *shell = GetProductShell();
  ReversiCommentFacts facts;
  facts.event = event;
  for (int seat = 0; seat < 2; ++seat)
    facts.seatHuman[seat] = players_[seat] && players_[seat]->IsHuman();
  facts.currentSeat = currentSeat_;
  facts.movesPlaced = moveCount_;
  // Between two people nothing is said, and nothing is drawn for it.
  facts.generic = facts.seatHuman[0] && facts.seatHuman[1] ? 0 : ReversiHost::Random(2);
  ReversiPosition position;
  GetPosition(position);
  const ReversiRules rules = Rules();
  // Without a move there is no last entry, and index moveCount_ - 1 would be -1.
  if (event == kCommentFlipsEnded && moveCount_ > 0) {
    const ReversiHistoryEntry &last = history_[moveCount_ - 1];
    facts.lastX = last.x;
    facts.lastY = last.y;
    facts.flips = flipsOfLastMove_;
    facts.gameEnds = IsFinalPosition();
    const bool edge = last.x == 0 || last.x == 7 || last.y == 0 || last.y == 7;
    // The two edge facts are worked out only for a disc on the rim: (7, 3) qualifies, (3, 3) does
    // not.
    if (edge) {
      facts.edgeEmptied = rules.EdgeEmptied(history_, moveCount_, position, last.x, last.y);
      facts.canBeFlipped = ReversiRules::CanBeFlipped(position, last.x, last.y);
    }
  }
  for (int seat = 0; seat < 2; ++seat)
    facts.discs[seat] = ReversiRules::CountDiscs(position, rules.ColourOfSeat(seat));
  ReversiComment comment{};
  const bool speaks = ChooseReversiComment(facts, comment);
  Player *speaker = shell && speaks ? shell->GetSeatPlayer(comment.seat) : nullptr;
  // With nobody to speak, the script is made due at once here, as no report is made that could
  // carry it on.
  if (!speaker || !speaker->GetCharacter()) {
    if (script)
      script->SetTicks(0);
    return;
  }
  const SituationReport report{comment.seat, comment.situation, comment.alternative, comment.mix, comment.importance};
  shell->ReportSituation(&report, script, 0, true);
}
