/*
 * Shows four picture buttons and turns the one pressed into a stored start choice and a game
 * start. ButtonPressed writes the choice into the main player's settings, saves the player, takes
 * the dialog down and only then asks the shell to start the game. Cancel follows the same path but
 * changes no setting and starts nothing.
 */
#include "mahjong/MahjongSelectionDialog.h"
#include "mahjong/MJMahjongRoomInterface.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/sysfuncs.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"

namespace {
const int kPicture = 3000102, kButtonView = 3000103, kButtons = 4, kLayoutMaker = 3, kCancel = 4;
const char kEscape = 27;
} // namespace

MahjongSelectionDialog::MahjongSelectionDialog() : vokDialogBox(true, nullptr) { SetPicture(kPicture, 0); }

void MahjongSelectionDialog::CreateControls() {
  for (int i = 0; i < kButtons; ++i) {
    if (GetButton(i + 1))
      continue;
    vokButton *button = AddButton(nullptr, i + 1, kButtonView, 0, 0, 10, nullptr, 0, 0, 0, 0, 0);
    // Each button owns two neighbouring cels: the third one, i = 2, uses 4 and 5.
    if (button)
      button->SetCels(2 * i, 2 * i + 1, 2 * i, 2 * i + 1);
  }
  if (vokButton *cancel = GetButton(kCancel))
    cancel->SetHotkey(kEscape);
  if (vokButton *maker = GetButton(kLayoutMaker))
    maker->Enable();
}

void MahjongSelectionDialog::ButtonPressed(int id) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  // An unexpected id is reported and then handled as cancel, so the dialog still closes.
  if (id < 1 || id > kCancel) {
    ReportAssert("false", "mahjongselect", __LINE__);
    id = kCancel;
  }
  if (uint8_t *block = shell->GetMainPlayerGameSettings(MJMahjongRoomInterface::kGameId); block && id != kCancel) {
    // The block is read, changed in one field and written back, which keeps the other settings.
    // Ids 1 and 2 both store start choice 1 and differ in playersWanted; id 3 stores choice 3 and
    // leaves the wanted player count as it was.
    MahjongTilesSettings s = ReadMahjongSettings(block);
    s.startChoice = id == 3 ? 3 : 1;
    WriteMahjongSettings(s, block);
    if (id != 3)
      if (Player *main = shell->GetMainPlayer())
        main->GetSettings()->playersWanted[MJMahjongRoomInterface::kGameId] = static_cast<uint8_t>(id);
  }
  shell->SaveMainPlayer();
  // After Dispose the code uses only the local shell and id, not members of the dialog. The
  // descriptor is told to forget the dialog before the game starts, so it does not hold on to a
  // disposed one.
  Hide();
  Dispose();
  if (auto *descriptor = dynamic_cast<MJMahjongRoomInterface *>(shell->GetRoomInterface(MJMahjongRoomInterface::kGameId)))
    descriptor->ForgetSelectionDialog();
  if (id != kCancel)
    shell->StartGame(MJMahjongRoomInterface::kGameId, id);
}
