// Video Poker's descriptor (game index 4): its room, name, one player, the 8-byte block of
// the recorded net result, its menus, and the choice of machine and credit value that
// the games menu and the casino floor pass to it.
#pragma once
#include "Demo/videopoker/rules/VideoPokerRecord.h"
#include "shell/RoomInterface.h"

// The signed-in player's block of the game, null without one.
uint8_t *GetVideoPokerStatistics();

class VideoPokerRoomInterface : public RoomInterface {
public:
  static constexpr int kBase = 3208000, kGameMenu = 3208001, kStatisticsRowText = 3300002;
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override;
  const char *GetShortName() override { return "videopoker"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override { return 8; }
  bool SetDefaultSettings(uint8_t *) override { return true; }
  bool ApplySavedSettings(const uint8_t *) override { return true; }
  bool ClearStatistics(uint8_t *block) override;
  bool IsNotStartable() override { return false; }
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t menuId) override { return menuButton_.Get(kBase, menuId); }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;
  bool HasTutorialOption() override { return true; }

  static int GetVariantOfCommand(int command);
  static int GetDenominationOfCommand(int command);

private:
  GameMenuButton menuButton_;
};
