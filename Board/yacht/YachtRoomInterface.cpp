#include "yacht/YachtRoomInterface.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "yacht/YachtRoom.h"
#include "yacht/YachtTexts.h"
#include "yacht/rules/YachtSettings.h"

#include <cstdio>

namespace {
const int kGameId = 18, kBase = 3010000;
const char *const kNoNames[] = {nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_YACHT_YACHT", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3010002, "SID_SHELL_MENU_ROLLDICE", -1, 32},
                                         {3010003, "SID_YACHT_MENU_KEEPDICE", -1, 0},
                                         {3010004, "SID_YACHT_MENU_RELEASEDICE", -1, 8},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3010001, {3010002, 3010003, 3010004, -1}}, {-1, {-1}}};
using yachttext::Text;
} // namespace

YachtRoomInterface::YachtRoomInterface() = default;

Room *YachtRoomInterface::CreateRoom() { return new YachtRoom; }
const char *YachtRoomInterface::GetName() { return Text("SID_YACHT_YACHT"); }
bool YachtRoomInterface::CopyName(char *buffer) { return CopyNameInto(buffer); }

// Loose files come from the data set's packages; there are no development folders here.
const char *const *YachtRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *YachtRoomInterface::GetPrfFileNames() { return kNoNames; }

bool YachtRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  counts->minPlayers = 1;
  counts->maxPlayers = 4;
  counts->minHumans = 1;
  counts->maxHumans = 4;
  counts->minComputers = 0;
  counts->maxComputers = 3;
  return true;
}

bool YachtRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  yacht::WriteSkill(2, block);
  return true;
}

bool YachtRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block || !mine)
    return false;
  for (int i = 0; i < 4; ++i)
    mine[i] = block[i];
  return true;
}

bool YachtRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  yacht::YachtSettings s = yacht::ReadSettings(block);
  const uint8_t skill[4] = {block[0], block[1], block[2], block[3]};
  s.played = s.withOpponent = s.won = s.tied = 0;
  s.average = 0;
  s.high = s.low = 0;
  yacht::WriteSettings(s, block);
  for (int i = 0; i < 4; ++i)
    block[i] = skill[i];
  return true;
}

bool YachtRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const yacht::YachtSettings s = yacht::ReadSettings(block);
  dialog->AddNumberRow(0, Text("SID_YACHT_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, Text("SID_YACHT_GAMESWON_COLON"), s.won);
  dialog->AddNumberRow(2, Text("SID_YACHT_GAMESTIED_COLON"), s.tied);
  dialog->AddNumberRow(3, Text("SID_YACHT_SOLOGAMES_COLON"), s.played - s.withOpponent);
  char average[64];
  std::snprintf(average, sizeof average, "%.2f", s.average);
  dialog->AddRow(4, Text("SID_YACHT_AVERAGESCORE_COLON"), average);
  dialog->AddNumberRow(5, Text("SID_YACHT_HIGHSCORE_COLON"), s.high);
  dialog->AddNumberRow(6, Text("SID_YACHT_LOWSCORE_COLON"), s.low);
  return true;
}

bool YachtRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6, 8, 10, 12, 14})
    dialog->SetText(id, "0");
  return true;
}

bool YachtRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != kBase)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(kGameId);
  return true;
}

const MenuItemRecord *YachtRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *YachtRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *YachtRoomInterface::GetGameMenuItems() { return kGameMenuItems; }

bool YachtRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != kBase || (menuId != shellmenu::kGamesMenu && menuId != shellmenu::kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(kGameId, -1);
  return true;
}
