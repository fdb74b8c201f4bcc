// Bumper's descriptor in the shell's registry (game id 3): its room, name, two to four
// players, the 36-byte settings-and-statistics block, the statistics page, the games-menu
// entry, the Bumper menu and the seats' colour menus.
#pragma once
#include "shell/RoomInterface.h"

class BumperRoomInterface : public RoomInterface {
public:
  BumperRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override;
  int32_t GetStringResource() override { return 3017000; }
  const char *GetShortName() override { return "bump"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 4; }
  int32_t GetMaxPlayers() override { return 4; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool IsNotStartable() override { return false; }
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t command) override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;
};
