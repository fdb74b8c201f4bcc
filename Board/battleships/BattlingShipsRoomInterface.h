// Battling Ships's descriptor in the shell's registry (game id 2): its room, name, players,
// 24-byte settings-and-statistics block and menus.
#pragma once
#include "shell/StandardRoomInterface.h"

// Overrides the registry's virtual calls for a game with exactly two seats, giving the constant
// answers inline. One block per player carries options and statistics together, so the size
// returned here, the defaults, the copy functions and the clearing of bytes 12 to 23 have to agree
// with one another.
class BattlingShipsRoomInterface : public StandardRoomInterface {
public:
  BattlingShipsRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "battl"; }
  int32_t GetDefaultPlayers() override { return 2; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override { return 24; }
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
