/*
 * Answers the shell's questions about the game from fixed tables and small helpers. The settings
 * calls work on the caller's raw byte block: the shell helpers take WriteBattleDefaults and
 * CopyBattleOptions as callbacks, so apart from the offset in ClearStatistics the byte layout
 * stays with the rules. The statistics page reads the same block through ReadBattleSettings.
 */
#include "battleships/BattlingShipsRoomInterface.h"
#include "battleships/RoomBattleShips.h"
#include "battleships/rules/BattleRecords.h"
#include "shell/menutables.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"

#include <cstdio>
#include <cstring>

namespace {
const int kGameId = 2, kBase = 3007000;
// Each menu table ends with an entry of id -1, so new items go before it.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_BATTLING_BATTLINGSHIPS", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3007002, "SID_BATTLING_MENU_FIRE", -1, 0},
                                         {3007003, "SID_BATTLING_MENU_CLEARALL", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The item ids must match kGameMenuItems and the commands that RoomBattleShips handles.
const MenuDefinition kMenus[] = {{3007001, {3007002, 3007003, -1}}, {-1, {-1}}};
} // namespace

BattlingShipsRoomInterface::BattlingShipsRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *BattlingShipsRoomInterface::CreateRoom() { return new RoomBattleShips; }

const char *BattlingShipsRoomInterface::GetName() {
  return ShellText("SID_BATTLING_BATTLINGSHIPS");
}

bool BattlingShipsRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

bool BattlingShipsRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteBattleDefaults); }

bool BattlingShipsRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyBattleOptions);
}

bool BattlingShipsRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyBattleOptions);
}

bool BattlingShipsRoomInterface::ClearStatistics(uint8_t *block) {
  // Zeroes bytes 12 to 23 of the 24-byte block and leaves bytes 0 to 11 as they are.
  return WriteBlock(block, [](uint8_t *b) { std::memset(b + 12, 0, 12); });
}

bool BattlingShipsRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A null player gives a null block, so the one test below covers both and no row is added.
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const BattleSettings s = ReadBattleSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_BATTLING_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_BATTLING_GAMESWON_COLON"), s.wins);
  dialog->AddNumberRow(2, ShellText("SID_BATTLING_GAMESTIED_COLON"), s.tied);
  return true;
}

bool BattlingShipsRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *BattlingShipsRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *BattlingShipsRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *BattlingShipsRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
