/*
 * Offers a new deal, the same deal or leaving. CreateControls lays out a radio group and two
 * buttons; ButtonPressed passes the choice to the game as its replay flag, closes the dialog and
 * then starts the deal, which uses the flag up. Leaving deals nothing and goes to another room.
 */
#include "mahjong/MJGravityReplayGameDialog.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"

namespace {
const int kRadioView = 3300202, kOkView = 3300229, kLeaveView = 3300222;
const int kTitleFont = 73, kTextFont = 31, kPressedText = 69, kDisabledText = 66, kLabelFont = 72, kPressedFont = 75,
          kDisabledFont = 74;
// Without a shell the key itself is shown.
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }
} // namespace

void MJGravityReplayGameDialog::CreateControls() {
  AddText(nullptr, 1, Text("SID_GRAVITY_PLAYAGAIN"), kTitleFont, 245, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  AddRadioButton(nullptr, nullptr, kNewGame, kGroup, kRadioView, 43, 47, 3, Text("SID_GRAVITY_PLAYNEWGAME"), kTextFont,
                 kPressedText, kDisabledText, -1, 20, 0);
  AddRadioButton(nullptr, nullptr, kSameGame, kGroup, kRadioView, 43, 68, 3, Text("SID_GRAVITY_REPLAYSAMEGAME"),
                 kTextFont, kPressedText, kDisabledText, -1, 20, 0);
  // Two one-pixel lines, the second white and shifted by one pixel, form the rule above the
  // buttons.
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 134, 147, 162, 0, 0, 0);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
  AddButton(nullptr, kOk, kOkView, 43, 131, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont, -1, 13);
  AddButton(nullptr, kLeave, kLeaveView, 133, 131, 3, Text("SID_GRAVITY_LEAVE"), kLabelFont, kPressedFont,
            kDisabledFont, -1, 27);
  // Selected only after both radio buttons are in the group; a new game is the default.
  if (vokRadioButtonGroup *group = GetRadioButtonGroup(kGroup))
    group->SelectById(kNewGame);
}

void MJGravityReplayGameDialog::ButtonPressed(int id) {
  MJGravityGame *game = gMahjong.gravityGame;
  MJGravityDisplay *display = gMahjong.gravityDisplay;
  Shell *shell = GetProductShell();
  if (id == kOk) {
    // The choice is read while the dialog is still open. After CloseReplayDialog only locals are
    // used, so it does not matter if closing deletes the dialog.
    vokRadioButtonGroup *group = GetRadioButtonGroup(kGroup);
    if (game)
      game->SetReplaySame(group && group->GetSelectedId() == kSameGame);
    if (display)
      display->CloseReplayDialog();
    if (game)
      game->NewGame();
  } else if (id == kLeave) {
    if (display)
      display->CloseReplayDialog();
    if (shell)
      shell->NewRoom(1000);
  }
}
