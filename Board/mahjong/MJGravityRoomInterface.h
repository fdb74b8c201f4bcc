// Reroror Ezoza's descriptor (game id 9): its block, statistics, start and room.
#pragma once
#include "mahjong/MahjongRoomInterface.h"

// Has no data members of its own: the answers are constants or come from the player's block, which
// is found by kGameId.
class MJGravityRoomInterface : public MahjongRoomInterface {
public:
  Room *CreateRoom() override;
  int32_t GetStringResource() override { return 3019000; }
  const char *GetShortName() override { return "mjgrav"; }
  // Agrees with the single human in GetPlayerCounts.
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  // ClearStatistics writes up to the last of these 36 bytes, so the two must change together.
  int32_t GetSettingsSize() override { return 36; }
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool ShowStatisticsFor(int32_t baseNumber) override;
  const MenuItemRecord *GetMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;
  bool PrepareStart(int32_t gameId, int32_t option) override;

  // MJGravityRoom.cpp keeps the same number in a constant of its own; both must agree for the room
  // and the statistics to use one block.
  static const int kGameId = 9;

protected:
  const char *NameKey() override { return "SID_MAHJONG_GRAVITYTILES"; }
};
