// The casino floor's descriptor (index 6): its room, and no players, settings, statistics
// or menus of its own.
#pragma once
#include "shell/RoomInterface.h"

// Describes the casino floor to the shell through the RoomInterface calls, so that it can be
// created and named like a game although it keeps no data of its own. The settings size is 0, and
// the settings and statistics calls return false without touching their arguments. Only CreateRoom
// and HandleMenuCommand do real work; the list getters return placeholder tables instead of null.
// The object has no fields, so calls don't depend on each other's order.
class SlotsNavigationRoomInterface : public RoomInterface {
public:
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override { return CopyNameInto(buffer); }
  const char *GetShortName() override { return "SlotsNavigation"; }
  bool IsPlayableHere() override { return false; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 4; }
  int32_t GetMaxPlayers() override { return 4; }
  // False leaves the caller's PlayerCounts unfilled, so only the two fixed counts of 4 above are
  // available.
  bool GetPlayerCounts(PlayerCounts *, int32_t) override { return false; }
  int32_t GetSettingsSize() override { return 0; }
  bool SetDefaultSettings(uint8_t *) override { return false; }
  bool ApplySavedSettings(const uint8_t *) override { return false; }
  bool ClearStatistics(uint8_t *) override { return false; }
  bool IsNotStartable() override { return false; }
  bool FillStatistics(StatisticsDialog *, Player *) override { return false; }
  bool LayoutStatistics(StatisticsDialog *) override { return false; }
  bool ShowStatisticsFor(int32_t) override { return false; }
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t) override { return nullptr; }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;
};
