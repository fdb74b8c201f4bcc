// Backgammon's descriptor: game id 1, its names, two seats, the 44-byte settings record and
// the game's menus; its room is BackgammonRoom.
#pragma once
#include "shell/RoomInterface.h"

class BackgammonRoomInterface : public RoomInterface {
public:
  static constexpr int32_t kGameId = 1;
  static constexpr int32_t kBaseNumber = 3001000;
  static constexpr int32_t kGameMenu = kBaseNumber + 1;
  static constexpr int32_t kRollDice = kBaseNumber + 2, kDouble = kBaseNumber + 3, kResign = kBaseNumber + 4,
                           kUndo = kBaseNumber + 5;

  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override; // at most kNameSize bytes
  int32_t GetStringResource() override { return kBaseNumber; }
  const char *GetShortName() override { return "Backg"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 2; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool IsNotStartable() override { return false; }
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t menuId) override { return menuButton_.Get(kBaseNumber, menuId); }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;


private:
  GameMenuButton menuButton_;
};
