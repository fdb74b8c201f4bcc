/*
 * Builds the result window of a finished game and sends the script on when its button is pressed.
 * CreateControls reads the winner, the names and the stores once, so the window does not follow
 * later changes in the game. The room creates the dialog and disposes of it; the button asks the
 * room to close it.
 */
#include "mancala/MancalaScoreDialog.h"
#include "mancala/MancalaRoom.h"
#include "mancala/MancalaTexts.h"
#include "mancala/rules/MancalaGame.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <string>

namespace {
const int kPicture = 3000243, kOkView = 3300229;
const int kResultFont = 73, kFont = 31, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
} // namespace

MancalaScoreDialog::MancalaScoreDialog() : vokDialogBox(true, nullptr) {}

void MancalaScoreDialog::CreateControls() {
  Shell *shell = GetProductShell();
  MancalaGame *game = gMancalaRoom ? gMancalaRoom->GetGame() : nullptr;
  // Without a shell or a game the window stays empty, and the text getters below answer with empty
  // strings.
  if (!shell || !game)
    return;
  SetPicture(kPicture, 0);
  std::string line;
  const int winner = game->Winner();
  // A resignation is tested first, so it is announced whatever the stores hold.
  if (game->players[0]->resigned || game->players[1]->resigned) {
    const int resigned = game->players[0]->resigned ? 0 : 1;
    line = mancalatext::FormatName("SID_MANCALA_RESIGNS_FORMAT", shell->GetPlayerName(resigned));
  } else if (winner < 0) {
    line = mancalatext::Text("SID_MANCALA_TIE");
  } else {
    // A negative winner was taken as a tie above, so here the seat with the larger store is named.
    const int larger = game->GetScore(0) > game->GetScore(1) ? 0 : 1;
    line = mancalatext::FormatName("SID_MANCALA_WINS_FORMAT", shell->GetPlayerName(larger));
  }
  result_ = AddText(nullptr, -1, "", kResultFont, 245, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  // The line is set after the text exists, so that a long player name is fitted to the 245 wide
  // field.
  if (result_)
    result_->SetTextToFit(line.c_str());
  AddLine(nullptr, -1, 2, 124, 254, 124, 1, 134, 147, 162, 255, 0);
  AddLine(nullptr, -1, 3, 125, 255, 125, 1, 255, 255, 255, 255, 0);
  for (int seat = 0; seat < 2; ++seat) {
    // Seat 0 has the upper row and seat 1 the lower.
    const int y = seat == 0 ? 45 : 70;
    names_[seat] = AddText(nullptr, -1, "", kFont, 186, 16, 20, y, 1, kAlignLeft | kAlignMiddle, -1);
    if (names_[seat])
      names_[seat]->SetTextToFit(shell->GetPlayerName(seat));
    char number[16];
    std::snprintf(number, sizeof number, "%d", game->GetScore(seat));
    scores_[seat] = AddText(nullptr, -1, number, kFont, 30, 16, 200, y, 1, kAlignCenter | kAlignMiddle, -1);
  }
  AddButton(nullptr, 0, kOkView, 92, 130, 3, mancalatext::Text("SID_GENERIC_OK"), kLabelFont,
            kPressedFont, kDisabledFont, kPressedFont, 13);
}

void MancalaScoreDialog::ButtonPressed(int) {
  if (!gMancalaRoom)
    return;
  if (vokScript *script = gMancalaRoom->GetScript())
    script->QueueState(mancala::kStateNext, 0);
  gMancalaRoom->CloseScoreDialog();
}

const char *MancalaScoreDialog::GetResultText() const { return result_ ? result_->GetText() : ""; }
// The lowest bit picks the seat, so any number stays inside the two entries: 2 reads seat 0.
const char *MancalaScoreDialog::GetNameText(int seat) const { return names_[seat & 1] ? names_[seat & 1]->GetText() : ""; }
const char *MancalaScoreDialog::GetScoreText(int seat) const {
  return scores_[seat & 1] ? scores_[seat & 1]->GetText() : "";
}
