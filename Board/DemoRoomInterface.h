// The self-playing demonstration's descriptor: game id 0, never listed among the games, with
// no settings and no statistics; its games-menu entry starts the demonstration.
#pragma once
#include "shell/StandardRoomInterface.h"

class DemoRoomInterface : public StandardRoomInterface {
public:
  // The constructor puts this id in the first record of entries_ and HandleMenuCommand compares
  // against it, so the entry and its handler agree through this one constant.
  static const int32_t kCommand = 3219000;
  DemoRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "Demo"; }
  int32_t GetDefaultPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  // The counts are left untouched, so a caller must not read them after this false.
  bool GetPlayerCounts(PlayerCounts *, int32_t) override { return false; }
  int32_t GetSettingsSize() override { return 0; }
  // With a settings size of 0 nothing is written; only a null block gives false.
  bool SetDefaultSettings(uint8_t *block) override { return block != nullptr; }
  bool ApplySavedSettings(const uint8_t *) override { return true; }
  bool ClearStatistics(uint8_t *block) override { return block != nullptr; }
  bool IsListed() override { return false; }
  bool FillStatistics(StatisticsDialog *, Player *) override { return true; }
  bool LayoutStatistics(StatisticsDialog *) override { return true; }
  bool ShowStatisticsFor(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override { return entries_; }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override { return entries_; }
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;

private:
  // Both item getters return this array itself, so their pointers last only as long as the
  // descriptor.
  MenuItemRecord entries_[3];
};
