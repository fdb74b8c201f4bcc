// Zadi Vuvez's descriptor in the shell's registry (game id 17): its name, players, menus,
// the 140-byte settings-and-statistics block, the statistics page by score-card level and
// the table room.
#pragma once
#include "shell/StandardRoomInterface.h"

class StatisticsDialog;
class Player;

class ZadiVuvezRoomInterface : public StandardRoomInterface {
public:
  ZadiVuvezRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "yacht"; }
  int32_t GetDefaultPlayers() override { return 4; }
  int32_t GetMaxPlayers() override { return 4; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override;
  const MenuItemRecord *GetMenuItems() override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool StatisticsCheckBoxChanged(int32_t control) override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;

  bool ShowLevelStatistics(StatisticsDialog *dialog, Player *player);
  int32_t GetStatsLevel() const { return m_statsLevel; }

private:
  void WriteValues(StatisticsDialog *dialog, const uint8_t *block);
  int32_t m_statsLevel = -1;
};
