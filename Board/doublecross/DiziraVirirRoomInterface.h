// Double Cross's descriptor in the shell's registry (game id 8): its name, players, menus,
// the 60-byte options-and-statistics block and its statistics page; it makes the table room.
#pragma once
#include "shell/placeholdergame.h"

class StatisticsDialog;
class Player;

class DiziraVirirRoomInterface : public PlaceholderRoomInterface {
public:
  DiziraVirirRoomInterface();
  Room *CreateRoom() override;
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
};
