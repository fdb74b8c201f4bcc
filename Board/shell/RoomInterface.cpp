#include "shell/RoomInterface.h"
#include "shell/Shell.h"

MenuBarEntry *GameMenuButton::Get(int32_t baseNumber, int32_t menuId) {
  if (menuId != baseNumber + 1)
    return nullptr;
  if (!made_ && GetProductShell()) {
    Shell &shell = *GetProductShell();
    int view = shell.GetGameMenuButtonView();
    entry_ = {menuId, view, shell.GetMenuButtonWidth(view)};
    made_ = true;
  }
  return &entry_;
}
