// Master Match's descriptor in the shell's registry (game id 12): its room, name, players,
// 44-byte settings-and-statistics block, statistics page and menus.
#pragma once
#include "mastermatch/rules/MasterRecords.h"
#include "shell/RoomInterface.h"

class MasterRoomInterface : public RoomInterface {
public:
  MasterRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override;
  int32_t GetStringResource() override { return 3015000; }
  const char *GetShortName() override { return "mastm"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  // Default and maximum are both 2, in line with MasterRoom, which treats seats 0 and 1 as the
  // players.
  int32_t GetDefaultPlayers() override { return 2; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  // The option offsets and the statistics clear in the .cpp file work within this size, so they
  // have to change together with it.
  int32_t GetSettingsSize() override { return kMasterBlockSize; }
  // SetDefaultSettings and ClearStatistics work on separate parts of the block, so resetting one
  // keeps the other; a full reset takes both calls.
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
  // 3015000 is the same base number that the menu entry in the .cpp file uses.
  MenuBarEntry *GetMenuItem(int32_t menuId) override { return menuButton_.Get(3015000, menuId); }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;

private:
  GameMenuButton menuButton_;
};
