// Hearts' descriptor in the sampler (game index 2): its room, name, players, its 32-byte
// block of the player file (options and statistics), statistics rows and menus.
#pragma once
#include "shell/StandardRoomInterface.h"

class HeartsRoomInterface : public StandardRoomInterface {
public:
  HeartsRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  int32_t GetStringResource() override { return -1; }
  const char *GetShortName() override { return "heart"; }
  int32_t GetDefaultPlayers() override { return 4; }
  int32_t GetMaxPlayers() override { return 4; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override { return 32; }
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
