// The self-playing demonstration's descriptor: game id 0, never listed among the games;
// its games-menu entry starts the demonstration.
#pragma once
#include "shell/placeholdergame.h"

class DemoRoomInterface : public PlaceholderRoomInterface {
public:
  static const int32_t kCommand = 3219000;
  DemoRoomInterface();
  Room *CreateRoom() override;
  const MenuItemRecord *GetMenuItems() override { return entries_; }
  const MenuItemRecord *GetGameMenuItems() override { return entries_; }
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;
  bool FillStatistics(StatisticsDialog *, Player *) override { return true; }
  bool LayoutStatistics(StatisticsDialog *) override { return true; }
  bool ShowStatisticsFor(int32_t) override { return false; }
  bool GetPlayerCounts(PlayerCounts *, int32_t) override { return false; }

private:
  MenuItemRecord entries_[3];
};
