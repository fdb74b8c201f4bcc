// Backgammon's descriptor: game id 1, its names, two seats, the 44-byte settings record and
// the game's menus; its room is BackgammonRoom.
#pragma once
#include "shell/StandardRoomInterface.h"

// Holds the fixed facts about the game as constants and short overrides, while the .cpp file
// supplies the tables and the work on settings blocks. BackgammonRoom switches on the command ids
// declared here.
class BackgammonRoomInterface : public StandardRoomInterface {
public:
  // Also selects the player's settings block when statistics are shown or a saved game is
  // restored.
  static constexpr int32_t kGameId = 1;
  // Menu and item ids count up from here: the four commands are 3001002 to 3001005, and the .cpp
  // file uses offsets 6 to 15 for the colour and doubles menus, so a new id must avoid those.
  static constexpr int32_t kBaseNumber = 3001000;
  static constexpr int32_t kGameMenu = kBaseNumber + 1;
  static constexpr int32_t kRollDice = kBaseNumber + 2, kDouble = kBaseNumber + 3, kResign = kBaseNumber + 4,
                           kUndo = kBaseNumber + 5;

  BackgammonRoomInterface() : StandardRoomInterface(kGameId, kBaseNumber) {}
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "Backg"; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return 2; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override;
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
