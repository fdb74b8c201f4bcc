#include "words/VeriRuRoomInterface.h"
#include "words/VeriruRoom.h"
#include "words/rules/VeriruSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

namespace {
const int kBase = 3309000, kGameId = VeriruRoom::kGameId;
const char *const kNoNames[] = {nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_VERIRU_VERIRU", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3309002, "SID_VERIRU_MENU_SUBMIT", -1, 13},
                                         {3309003, "SID_SHELL_MENU_PASS", -1, 32},
                                         {3309004, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
                                         {3309005, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3309001, {3309002, 3309003, -2, 3309004, -1}}, {-1, {-1}}};
} // namespace

Room *VeriRuRoomInterface::CreateRoom() { return new VeriruRoom; }

const char *VeriRuRoomInterface::GetName() { return ShellText("SID_VERIRU_VERIRU"); }

// Loose files come from the data set's packages; there are no development folders here.
const char *const *VeriRuRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *VeriRuRoomInterface::GetPrfFileNames() { return kNoNames; }

bool VeriRuRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  counts->minPlayers = 2;
  counts->maxPlayers = 4;
  counts->minHumans = 1;
  counts->maxHumans = 4;
  counts->minComputers = 0;
  counts->maxComputers = 3;
  return true;
}

bool VeriRuRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  WriteVeriruDefaults(block);
  return true;
}

bool VeriRuRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block || !mine)
    return false;
  WriteVeriruOptions(ReadVeriruSettings(block), mine);
  return true;
}

bool VeriRuRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  WriteVeriruStatistics(VeriruSettings{}, block);
  return true;
}

bool VeriRuRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const VeriruSettings s = ReadVeriruSettings(block);
  dialog->AddNumberRow(0, "Games Played:", int(s.gamesPlayed));
  dialog->AddNumberRow(1, "Games Won:", int(s.gamesWon));
  dialog->AddNumberRow(2, "Games Tied:", int(s.gamesTied));
  return true;
}

bool VeriRuRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6})
    dialog->SetText(id, "0");
  return true;
}

bool VeriRuRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != kBase)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(kGameId);
  return true;
}

const MenuItemRecord *VeriRuRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *VeriRuRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *VeriRuRoomInterface::GetGameMenuItems() { return kGameMenuItems; }

bool VeriRuRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != kBase || (menuId != shellmenu::kGamesMenu && menuId != shellmenu::kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(kGameId, -1);
  return true;
}
