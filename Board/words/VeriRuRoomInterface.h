// Veriru's descriptor in the shell's registry (game id 16): its room, name, players,
// settings-and-statistics block, statistics page and menus.
#pragma once
#include "shell/RoomInterface.h"

// Answers the shell's questions about the game mostly with constants, and leaves the block,
// statistics and menu work to the source file. The one piece of state it declares is the menu
// button, which GetMenuItem consults.
class VeriRuRoomInterface : public RoomInterface {
public:
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override { return CopyNameInto(buffer); }
  // The same number as kBase in the source file, from which the menu ids count up.
  int32_t GetStringResource() override { return 3309000; }
  const char *GetShortName() override { return "wdox"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 4; }
  int32_t GetMaxPlayers() override { return 4; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  // Has to match the block that the Veriru readers and writers work on, so a new field there means
  // a new size here.
  int32_t GetSettingsSize() override { return 28; }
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
  MenuBarEntry *GetMenuItem(int32_t menuId) override { return menuButton_.Get(3309001, menuId); }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;

private:
  GameMenuButton menuButton_;
};
