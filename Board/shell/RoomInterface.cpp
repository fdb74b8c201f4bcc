#include "shell/RoomInterface.h"
#include "shell/Shell.h"

#include <cstdio>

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

bool RoomInterface::CopyNameInto(char *buffer) {
  if (!buffer)
    return false;
  std::snprintf(buffer, kNameSize, "%s", GetName());
  return true;
}

const char *RoomInterface::ShellText(const char *key) {
  return GetProductShell() ? GetProductShell()->GetString(key) : key;
}

bool RoomInterface::FillTwoSeatCounts(PlayerCounts *counts, int32_t maxHumans) {
  if (!counts)
    return false;
  counts->minPlayers = counts->maxPlayers = 2;
  counts->minHumans = 1;
  counts->maxHumans = maxHumans;
  counts->minComputers = 0;
  counts->maxComputers = 1;
  return true;
}
