/*
 * Fills the end-of-game box from the game's players and passes its button press to the room, which
 * closes it. CreateControls lays out the title, the winner's row above the loser's, a line and the
 * button; without a shell or a game it adds nothing.
 */
#include "backgammon/ScoreDialog.h"

#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "shell/Shell.h"
#include "shell/shellform.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kTitleFont = 73, kTextFont = 31, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const char kEnter = 13;
} // namespace

void ScoreDialog::CreateControls() {
  Shell *shell = GetProductShell();
  BackgammonGame *game = roomBack ? roomBack->theGame : nullptr;
  if (!shell || !game) return;
  // A negative winner seat is read as seat 0, so that neither index into players goes below 0.
  const int winner = game->GetWinnerSeat() < 0 ? 0 : game->GetWinnerSeat(), loser = 1 - winner;
  SetPicture(DialogPicture(backgammon::views::kScorePicture), 0);
  char text[256];
  std::snprintf(text, sizeof text, shell->GetString("SID_BACKGAMMON_WINS_FORMAT"), game->players[winner].GetName());
  if (vokText *title = AddText(nullptr, 0, "", kTitleFont, 245, 25, 3, 3, 1, 0x12, -1)) title->SetTextToFit(text);
  AddText(nullptr, 1, shell->GetString("SID_BACKGAMMON_PIPCOUNT_COLON"), kTextFont, 100, 15, 170, 35, 1,
          kAlignLeft | kAlignTop, -1);
  const int rows[2] = {winner, loser};
  for (int row = 0; row < 2; ++row) {
    const int seat = rows[row], y = row == 0 ? 56 : 98;
    // Row 0 takes text ids 2 and 3, row 1 ids 4 and 5, after the title's 0 and the heading's 1.
    AddText(nullptr, 2 + 2 * row, game->players[seat].GetName(), kTextFont, 155, 25, 13, y, 1, kAlignLeft | kAlignTop,
            -1);
    std::snprintf(text, sizeof text, "%d", game->players[seat].GetPipCount());
    AddText(nullptr, 3 + 2 * row, text, kTextFont, 200, 25, 203, y, 1, kAlignLeft | kAlignTop, -1);
  }
  AddHorizontalLine(2, 124, 252);
  AddButton(nullptr, 0, backgammon::views::kScoreButton, 97, 132, 2, shell->GetString("SID_GENERIC_OK"), kLabelFont,
            kPressedFont, kDisabledFont, -1, kEnter);
}

// The id goes unread because the box has a single button.
void ScoreDialog::ButtonPressed(int) {
  if (roomBack) roomBack->CloseScoreDialog();
}
