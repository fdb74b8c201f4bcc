/*
 * Builds the result panel from the game's position and, when the button is pressed, sends the
 * script on to the next game. The discs, names and headline are read once, in CreateControls, so
 * later changes in the game don't show. The game keeps track of the open dialog, so the button
 * closes it through the game.
 */
#include "reversi/ReversiScoreDialog.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kPicture = 3000243, kOkButtonView = 3300229;
const int kHeadlineFont = 73, kTextFont = 31, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
// Must match kNextGame in the room script.
const int kNextGameState = 11;
const char kEnter = 13;
} // namespace

ReversiScoreDialog::ReversiScoreDialog() : vokDialogBox(true, nullptr) {}

void ReversiScoreDialog::CreateControls() {
  Shell *shell = GetProductShell();
  ReversiGame *game = gReversiGame;
  if (!shell || !game)
    return;
  SetPicture(kPicture, 0);
  ReversiPosition position;
  game->GetPosition(position);
  int counts[2];
  // Seats can swap colours between games, so the colour comes from the player and not from the
  // seat number.
  for (int seat = 0; seat < 2; ++seat)
    counts[seat] = ReversiRules::CountDiscs(position, game->GetPlayer(seat)->colour);
  char headline[200];
  int resigned = -1;
  for (int seat = 0; seat < 2; ++seat)
    if (game->GetPlayer(seat)->resigned)
      resigned = seat;
  // A resignation decides the headline whatever the discs say: a seat that resigns while leading
  // 40 to 20 is still named as resigning. Otherwise equal counts are a tie and the larger count
  // wins.
  if (resigned >= 0)
    std::snprintf(headline, sizeof headline, shell->GetString("SID_REVERSI_RESIGNS_FORMAT"),
                  shell->GetPlayerName(resigned));
  else if (counts[0] == counts[1])
    std::snprintf(headline, sizeof headline, "%s", shell->GetString("SID_REVERSI_TIE"));
  else
    std::snprintf(headline, sizeof headline, shell->GetString("SID_REVERSI_WINS_FORMAT"),
                  shell->GetPlayerName(counts[0] > counts[1] ? 0 : 1));
  headline_ = AddText(nullptr, 1, headline, kHeadlineFont, 245, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  AddHorizontalLine(2, 124, 252);
  for (int seat = 0; seat < 2; ++seat) {
    // Created empty because SetTextToFit needs an existing control to fit the name into. The rows
    // are 25 apart, at 45 and 70.
    names_[seat] = AddText(nullptr, 2 + seat, "", kTextFont, 186, 16, 20, 45 + 25 * seat, 1,
                           kAlignMiddle | kAlignLeft, -1);
    if (names_[seat])
      names_[seat]->SetTextToFit(shell->GetPlayerName(seat));
    char count[16];
    std::snprintf(count, sizeof count, "%d", counts[seat]);
    counts_[seat] = AddText(nullptr, 4 + seat, count, kTextFont, 30, 16, 200, 45 + 25 * seat, 1,
                            kAlignCenter | kAlignMiddle, -1);
  }
  AddButton(nullptr, 0, kOkButtonView, 92, 130, 3, shell->GetString("SID_GENERIC_OK"), kLabelFont, kPressedFont,
            kDisabledFont, -1, kEnter);
}

const char *ReversiScoreDialog::GetHeadline() const { return headline_ ? headline_->GetText() : ""; }

void ReversiScoreDialog::ButtonPressed(int) {
  // After this call only globals are used, since the dialog itself may be gone. The next game is
  // queued, not started here, so that it begins from the script.
  if (gReversiGame)
    gReversiGame->CloseScoreDialog();
  if (gReversiRoom && gReversiRoom->GetScript())
    gReversiRoom->GetScript()->QueueState(kNextGameState, 0);
}
