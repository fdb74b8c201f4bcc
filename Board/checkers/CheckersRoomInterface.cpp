/*
 * Gives the shell what it needs to list and start Checkers: a room, the name, seat counts, menus,
 * the settings block and the statistics rows. The methods that write, copy, check or clear a block
 * pass it to a shared helper together with the Checkers function that does the work. The menu
 * getters return pointers into constant tables, which a caller must not free. CreateRoom, by
 * contrast, makes a new room on each call.
 */
#include "checkers/CheckersRoomInterface.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersRoom.h"
#include "checkers/rules/CheckersSettings.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {
const int kBase = 3003000;
// A record with id -1 ends the list, here and in kGameMenuItems. The getters return a bare pointer
// without a length, so that last record must stay.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_CHECKERS_CHECKERS", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3003002, "SID_SHELL_MENU_RESIGN", -1, 0},
                                         {3003003, "SID_SHELL_MENU_REQUESTDRAW", -1, 0},
                                         {3003004, "SID_SHELL_MENU_PASS", -1, 0},
                                         {3003007, "SID_CHECKERS_MENU_BLACKBLUE", -1, 0},
                                         {3003008, "SID_CHECKERS_MENU_REDGREEN", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Each entry is a menu id with its item ids, closed by -1, and an entry with id -1 ends the table.
// The two colour items stand in both 3003005 and 3003006, so the item id alone does not tell which
// menu was used.
const MenuDefinition kMenus[] = {{3003001, {3003002, 3003003, 3003004, -1}},
                                 {3003005, {3003007, 3003008, -1}},
                                 {3003006, {3003007, 3003008, -1}},
                                 {-1, {-1}}};
} // namespace

CheckersRoomInterface::CheckersRoomInterface() : StandardRoomInterface(kCheckersGameId, kBase) {}

Room *CheckersRoomInterface::CreateRoom() { return new CheckersRoom; }

const char *CheckersRoomInterface::GetName() { return ShellText("SID_CHECKERS_CHECKERS"); }

bool CheckersRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

int32_t CheckersRoomInterface::GetSettingsSize() { return kCheckersBlockSize; }

bool CheckersRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteCheckersDefaults); }

bool CheckersRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kCheckersGameId, block, CopyCheckersOptions);
}

bool CheckersRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyCheckersOptions);
}

bool CheckersRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearCheckersStatistics); }

bool CheckersRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A missing player and a player without a Checkers block both end up as a null block, and then
  // no row is added.
  const uint8_t *block = player ? player->GetGameSettings(kCheckersGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const CheckersSettings s = ReadCheckersSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_CHECKERS_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_CHECKERS_GAMESWON_COLON"), s.wins);
  dialog->AddNumberRow(2, ShellText("SID_CHECKERS_GAMESDRAWN_COLON"), s.draws);
  return true;
}

bool CheckersRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *CheckersRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *CheckersRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *CheckersRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
