// Mancala's descriptor in the shell's registry (game id 11): its room, name, players,
// settings-and-statistics block and menus.
#pragma once
#include "shell/StandardRoomInterface.h"

// It has no fields of its own: the answers come from constants and static tables, or from the
// block or player passed in.
class MancalaRoomInterface : public StandardRoomInterface {
public:
  MancalaRoomInterface();
  // Each call makes a new room, which enters itself as gMancalaRoom.
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "manc"; }
  int32_t GetDefaultPlayers() override { return 2; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  // In bytes; it must agree with the layout that the Mancala settings functions read and write.
  int32_t GetSettingsSize() override { return 36; }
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
