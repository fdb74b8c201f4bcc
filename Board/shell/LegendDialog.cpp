/*
 * Steps through a short list of view numbers, one picture at a time. The constructor only sets the
 * background; ShowGame has to follow, as it makes the controls, copies the game's list and shows
 * the first picture. ButtonPressed then moves the index and enables each arrow only while there is
 * a picture on its side.
 */
#include "shell/LegendDialog.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokview.h"

namespace {
const int kPicture = 3600001, kDoneView = 3300228, kPreviousView = 3300259, kNextView = 3300260;
const int kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
} // namespace

LegendDialog::LegendDialog() : vokDialogBox(true) {
  SetPicture(kPicture, 0);
  Center(0, 0);
}

LegendDialog::~LegendDialog() {
  if (gLegendDialog == this)
    gLegendDialog = nullptr;
}

void LegendDialog::ShowGame(int gameId) {
  AddButton(nullptr, kDone, kDoneView, 308, 567, 1, GetShellString("SID_SHELL_DONE"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0);
  AddButton(nullptr, kPrevious, kPreviousView, 47, 567, 1, "", kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 0);
  AddButton(nullptr, kNext, kNextView, 12, 567, 1, "", kLabelFont, kPressedFont, kDisabledFont, kLabelFont, 0);
  AddView(nullptr, kPictureView, 0, 0, 0, 1, 0, 255, false);
  gameId_ = gameId;
  count_ = index_ = 0;
  Shell *shell = GetProductShell();
  RoomInterface *game = shell && shell->IsGameRoom(gameId) ? shell->GetRoomInterface(gameId) : nullptr;
  const int32_t *views = game ? game->LegendViewsOfForm() : nullptr;
  // A 0 ends the list, and pictures past the tenth are left out because views_ has no room for
  // them.
  while (views && count_ < kMaxPictures && views[count_] != 0) {
    views_[count_] = views[count_];
    ++count_;
  }
  // An unknown game and an empty list both end here, on the same path as a press on Done.
  if (count_ == 0) {
    ButtonPressed(kDone);
    return;
  }
  if (count_ == 1) {
    GetButton(kPrevious)->Hide();
    GetButton(kNext)->Hide();
  } else {
    GetButton(kPrevious)->Disable();
    GetButton(kNext)->Enable();
  }
  ShowPicture();
}

void LegendDialog::ShowPicture() {
  if (vokView *view = GetView(kPictureView))
    view->SetView(views_[index_]);
}

void LegendDialog::ButtonPressed(int id) {
  if (id == kDone) {
    if (gCurrentShellRoom)
      gCurrentShellRoom->CloseLegend();
    Hide();
    return;
  }
  if (id != kPrevious && id != kNext)
    return;
  // Stops at the ends without wrapping: with 3 pictures, Next goes 0, 1, 2 and stays at 2.
  index_ = id == kPrevious ? (index_ > 0 ? index_ - 1 : 0) : (index_ < count_ - 1 ? index_ + 1 : count_ - 1);
  GetButton(kPrevious)->SetEnabled(index_ > 0);
  GetButton(kNext)->SetEnabled(index_ < count_ - 1);
  ShowPicture();
}
