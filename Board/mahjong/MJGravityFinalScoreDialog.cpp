/*
 * Shows the result of a finished gravity game and passes control on when OK is pressed.
 * CreateControls copies the tile count and score out of the shared state into texts once, so later
 * changes to the state do not appear. ButtonPressed switches the state to the replay mode, closes
 * the dialog through the display that owns it and wakes the room script.
 */
#include "mahjong/MJGravityFinalScoreDialog.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJGravityState.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kOkView = 3300229, kTitleFont = 73, kTextFont = 31, kLabelFont = 72, kPressedFont = 75,
          kDisabledFont = 74;
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }
} // namespace

void MJGravityFinalScoreDialog::CreateControls() {
  MJGravityState *s = gMahjong.gravityState;
  if (!s)
    return;
  // Zero tiles left means the board was cleared, which selects the winner title; any other count
  // gets the plain one.
  const int left = s->GetNumTilesOnBoard();
  char text[32];
  std::snprintf(text, sizeof text, "%s", Text(left ? "SID_GRAVITY_FINALSCORE" : "SID_GRAVITY_FINALSCOREWINNER"));
  title_ = AddText(nullptr, 1, text, kTitleFont, 245, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  AddText(nullptr, 2, Text("SID_GRAVITY_TILESLEFT"), kTextFont, 100, 15, 10, 45, 3, kAlignCenter | kAlignLeft, -1);
  AddText(nullptr, 3, Text("SID_GRAVITY_SCORE"), kTextFont, 80, 15, 10, 85, 3, kAlignCenter | kAlignLeft, -1);
  std::snprintf(text, sizeof text, "%d", left);
  AddText(nullptr, 4, text, kTextFont, 130, 15, 105, 45, 4, kAlignMiddle | kAlignRight, -1);
  // The wording comes from the product's strings and is cut to fit the 32-byte buffer, 31
  // characters plus the terminator.
  std::snprintf(text, sizeof text, Text("SID_GRAVITY_POINTS_FORMAT"), s->GetScore());
  score_ = AddText(nullptr, 5, text, kTextFont, 130, 15, 105, 85, 4, kAlignMiddle | kAlignRight, -1);
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 134, 147, 162, 0, 0, 0);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
  AddButton(nullptr, 0, kOkView, 84, 132, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont, -1, 13);
}

const char *MJGravityFinalScoreDialog::GetTitleText() const { return title_ ? title_->GetText() : ""; }
const char *MJGravityFinalScoreDialog::GetScoreText() const { return score_ ? score_->GetText() : ""; }

// The id is ignored because OK is the only button. The mode is set before the script wakes, so the
// script finds the replay mode already in place.
void MJGravityFinalScoreDialog::ButtonPressed(int) {
  if (gMahjong.gravityState)
    gMahjong.gravityState->SetMode(kGravityReplay);
  MahjongRoom *room = gMahjong.room;
  if (gMahjong.gravityDisplay)
    gMahjong.gravityDisplay->CloseFinalScoreDialog(); // only marks it for deletion
  if (room)
    room->WakeScript(0);
}
