// Double Cross's descriptor in the shell's registry (game id 8): its name, players, menus,
// the 60-byte options-and-statistics block and its statistics page. The table room comes
// later: until then the shell's stand-in room is entered.
#pragma once
#include "shell/placeholdergame.h"

class StatisticsDialog;
class Player;

class DiziraVirirRoomInterface : public PlaceholderRoomInterface {
public:
  DiziraVirirRoomInterface();
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
};
