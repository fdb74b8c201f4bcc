// Ravuro Zuziv's entry in the sampler's registry: its names, the 44-byte block of each
// player (options and statistics), the statistics rows, the players box and the room.
#pragma once
#include "shell/StandardRoomInterface.h"

class RavuroZuzivRoomInterface : public StandardRoomInterface {
public:
  RavuroZuzivRoomInterface();
  Room *CreateRoom() override;
  const char *GetName() override;
  const char *GetShortName() override { return "dizor"; } // saved games are named from it
  int32_t GetDefaultPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  // A cleared player's page: each of the four numbers shows 0 until the dialog's OK.
  bool LayoutStatistics(StatisticsDialog *dialog) override;
  int32_t GetSettingsSize() override;
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *block) override;
  bool AreSavedSettingsSound(const uint8_t *block) override;
  bool ClearStatistics(uint8_t *block) override;
  bool FillStatistics(StatisticsDialog *dialog, Player *player) override;
  // One person, or two people and no computer player.
  bool GetPlayerCounts(PlayerCounts *counts, int32_t wanted) override;
  // Opens the players box, whose buttons start the game.
  bool IsNotStartable() override;
  bool PrepareStart(int32_t gameId, int32_t option) override;
  // The game menu (a start with one or two players, pause) and the seats' control lists.
  const MenuDefinition *GetMenuDefinitions() override;
  MenuBarEntry *GetMenuItem(int32_t menuId) override; // the game menu's bar button
  const MenuItemRecord *GetMenuItems() override;
  const MenuItemRecord *GetGameMenuItems() override;
  bool HandleMenuCommand(int32_t command, int32_t menuId) override;

private:
  GameMenuButton gameMenuButton_;
};

RoomInterface *NewRavuroZuzivRoomInterface();
