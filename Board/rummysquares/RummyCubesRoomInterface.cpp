#include "rummysquares/RummyCubesRoomInterface.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumTypes.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

namespace {
const int kBase = 3016000;
const char *const kNoNames[] = {nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_RUMMYSQUARES_RUMMYSQUARES", -1, 0},
                                          {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3016002, "SID_SHELL_MENU_PASS", -1, 'P'},
                                         {3016003, "SID_RUMMYSQUARES_MENU_SUBMIT", -1, 'S'},
                                         {3016004, "SID_RUMMYSQUARES_MENU_RESET", -1, 'R'},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3016001, {3016002, 3016003, -2, 3016004, -1}}, {-1, {-1}}};
} // namespace

Room *RummyCubesRoomInterface::CreateRoom() { return new RumRoom; }

const char *RummyCubesRoomInterface::GetName() { return ShellText("SID_RUMMYSQUARES_RUMMYSQUARES"); }

// Loose files come from the data set's packages; there are no development folders here.
const char *const *RummyCubesRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *RummyCubesRoomInterface::GetPrfFileNames() { return kNoNames; }

bool RummyCubesRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  counts->minPlayers = 2;
  counts->maxPlayers = 4;
  counts->minHumans = 1;
  counts->maxHumans = 1;
  counts->minComputers = 1;
  counts->maxComputers = 3;
  return true;
}

bool RummyCubesRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  WriteRumDefaults(block);
  return true;
}

bool RummyCubesRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(RUM_GAME_ID) : nullptr;
  if (!block || !mine)
    return false;
  CopyRumOptions(block, mine);
  return true;
}

bool RummyCubesRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  ClearRumStatistics(block);
  return true;
}

bool RummyCubesRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(RUM_GAME_ID) : nullptr;
  if (!dialog || !block)
    return false;
  const RumSettings s = ReadRumSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_RUMMYSQUARES_GAMESPLAYED_COLON"), static_cast<int>(s.played));
  dialog->AddNumberRow(1, ShellText("SID_RUMMYSQUARES_GAMESWON_COLON"), static_cast<int>(s.wins));
  return true;
}

bool RummyCubesRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4})
    dialog->SetText(id, "0");
  return true;
}

bool RummyCubesRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != kBase)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(RUM_GAME_ID);
  return true;
}

const MenuItemRecord *RummyCubesRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *RummyCubesRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *RummyCubesRoomInterface::GetGameMenuItems() { return kGameMenuItems; }

bool RummyCubesRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != kBase || (menuId != shellmenu::kGamesMenu && menuId != shellmenu::kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(RUM_GAME_ID, -1);
  return true;
}
