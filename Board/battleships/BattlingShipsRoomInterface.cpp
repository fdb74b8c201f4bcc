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
const char *const kNoNames[] = {nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_BATTLING_BATTLINGSHIPS", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3007002, "SID_BATTLING_MENU_FIRE", -1, 0},
                                         {3007003, "SID_BATTLING_MENU_CLEARALL", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3007001, {3007002, 3007003, -1}}, {-1, {-1}}};
} // namespace


Room *BattlingShipsRoomInterface::CreateRoom() { return new RoomBattleShips; }

const char *BattlingShipsRoomInterface::GetName() {
  return ShellText("SID_BATTLING_BATTLINGSHIPS");
}

bool BattlingShipsRoomInterface::CopyName(char *buffer) { return CopyNameInto(buffer); }

// Loose files come from the data set's packages; there are no development folders here.
const char *const *BattlingShipsRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *BattlingShipsRoomInterface::GetPrfFileNames() { return kNoNames; }

bool BattlingShipsRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

bool BattlingShipsRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  WriteBattleDefaults(block);
  return true;
}

bool BattlingShipsRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block || !mine)
    return false;
  std::memcpy(mine, block, 5);
  std::memcpy(mine + 8, block + 8, 4);
  return true;
}

bool BattlingShipsRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  std::memset(block + 12, 0, 12);
  return true;
}

bool BattlingShipsRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const BattleSettings s = ReadBattleSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_BATTLING_GAMESPLAYED_COLON"), static_cast<int>(s.played));
  dialog->AddNumberRow(1, ShellText("SID_BATTLING_GAMESWON_COLON"), static_cast<int>(s.wins));
  dialog->AddNumberRow(2, ShellText("SID_BATTLING_GAMESTIED_COLON"), static_cast<int>(s.tied));
  return true;
}

bool BattlingShipsRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6})
    dialog->SetText(id, "0");
  return true;
}

bool BattlingShipsRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != kBase)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(kGameId);
  return true;
}

const MenuItemRecord *BattlingShipsRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *BattlingShipsRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *BattlingShipsRoomInterface::GetGameMenuItems() { return kGameMenuItems; }

bool BattlingShipsRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != kBase || (menuId != shellmenu::kGamesMenu && menuId != shellmenu::kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(kGameId, -1);
  return true;
}
