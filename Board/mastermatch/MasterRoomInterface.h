// Master Match's descriptor: its registry data, its room, its players, its 44-byte
// settings-and-statistics block and its game menu.
#pragma once
#include "shell/placeholdergame.h"

class MasterRoomInterface : public PlaceholderRoomInterface {
public:
  MasterRoomInterface();
  Room *CreateRoom() override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
};
