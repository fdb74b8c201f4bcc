// Double Cross's descriptor in the shell's registry (game id 8): its name, players, menus,
// the 60-byte options-and-statistics block and its statistics page; it makes the table room.
#pragma once
#include "shell/StandardRoomInterface.h"

class StatisticsDialog;
class Player;

class DiziraVirirRoomInterface : public StandardRoomInterface {
public:
  DiziraVirirRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "dbl"; }
  int32_t GetDefaultPlayers() override { return 4; }
  int32_t GetMaxPlayers() override { return 4; }
  int32_t GetSettingsSize() override;
  const MenuItemRecord *GetMenuItems() override;
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
};
