// Var Urar Ezuze's descriptor (game id 10): its block, starts (one player, the timed
// challenge of two, the layout maker), statistics and the selection dialog it opens.
#pragma once
#include "mahjong/MahjongRoomInterface.h"

class MahjongSelectionDialog;

class MJMahjongRoomInterface : public MahjongRoomInterface {
public:
  ~MJMahjongRoomInterface() override;
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool IsNotStartable() override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;
  bool PrepareStart(int32_t gameId, int32_t option) override;

  MahjongSelectionDialog *GetSelectionDialog() const { return selection_; }
  void ForgetSelectionDialog() { selection_ = nullptr; }

  static const int kGameId = 10;

private:
  MahjongSelectionDialog *selection_ = nullptr;
};

// The streak's value text: "%d %s" with its magnitude and the word key.
const char *MahjongStreakWordKey(int32_t streak);
