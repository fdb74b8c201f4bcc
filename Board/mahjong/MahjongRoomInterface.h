// The Mahjong family's descriptor: what the three games share (string tables, menus and
// commands, player bounds); each game's descriptor adds its block, statistics and starts.
#pragma once
#include "shell/RoomInterface.h"

#include <initializer_list>

class MahjongRoomInterface : public RoomInterface {
public:
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override;
  int32_t GetStringResource() override { return 3005000; }
  const char *GetShortName() override { return "mahj"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override { return 64; }
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool IsNotStartable() override { return false; }
  bool FillStatistics(StatisticsDialog *, Player *) override { return true; }
  bool LayoutStatistics(StatisticsDialog *) override { return true; }
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t menuId) override;
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t, int32_t) override { return false; }
  bool PrepareStart(int32_t gameId, int32_t option) override;


protected:
  virtual const char *NameKey() { return "SID_MAHJONG_MAHJONGTILES"; }
  // A family page's rows: label width 170, so the labels stand at x 260 and the values at
  // x 430.
  static constexpr int kStatisticsLabelWidth = 170;
  static void RemoveStatisticsTexts(StatisticsDialog *dialog); // texts 1 to 14
  static void SetStatisticsTexts(StatisticsDialog *dialog, std::initializer_list<const char *> values); // 2, 4, ...
};
