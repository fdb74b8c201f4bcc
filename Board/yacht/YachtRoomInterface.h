// Yacht's descriptor in the shell's registry (game id 18): its room, name, players,
// settings-and-statistics block and menus.
#pragma once
#include "shell/StandardRoomInterface.h"

// Adds no fields of its own, so its answers depend only on the arguments, the constant tables and
// the base. Each CreateRoom call returns a new room.
class YachtRoomInterface : public StandardRoomInterface {
public:
  YachtRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "ycht"; }
  int32_t GetDefaultPlayers() override { return 4; }
  // YachtRoom has positions for seats 0 to 3 only; a fifth seat would land at 0, 0.
  int32_t GetMaxPlayers() override { return 4; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  // Must stay in step with the block layout that yacht::ReadSettings and yacht::WriteSettings use.
  int32_t GetSettingsSize() override { return 40; }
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
