// Chinese Checkers's descriptor in the shell's registry (game id 6): its room, name, two to
// six players, settings-and-statistics block, statistics page, games-menu entry and the
// seats' colour menus.
#pragma once
#include "shell/StandardRoomInterface.h"

class ChineseRoomInterface : public StandardRoomInterface {
public:
  ChineseRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "cchck"; }
  int32_t GetDefaultPlayers() override { return 6; }
  int32_t GetMaxPlayers() override { return 6; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t) override { return nullptr; }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
};
