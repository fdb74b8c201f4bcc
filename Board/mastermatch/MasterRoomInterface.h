// Master Match's descriptor: its registry data, its players and its 44-byte settings-and-
// statistics block; the room is still the stand-in that says the game is not built yet.
#pragma once
#include "shell/placeholdergame.h"

class MasterRoomInterface : public PlaceholderRoomInterface {
public:
  MasterRoomInterface();
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
};
