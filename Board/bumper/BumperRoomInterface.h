// Bumper's descriptor in the shell's registry (game id 3): its room, name, two to four
// players, the 36-byte settings-and-statistics block, the statistics page, the games-menu
// entry, the Bumper menu and the seats' colour menus.
#pragma once
#include "shell/StandardRoomInterface.h"

class BumperRoomInterface : public StandardRoomInterface {
public:
  BumperRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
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
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  const MenuItemRecord *GetMenuItems() override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
};
