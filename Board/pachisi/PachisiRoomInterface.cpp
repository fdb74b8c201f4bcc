/*
 * Describes Pachisi to the shell: it creates the room, names the game, and supplies player counts,
 * menus, default settings and statistics. Options and statistics live in one settings block but
 * are written by separate functions, so resetting one goes through a different writer from the
 * other. The menu tables are constant data that the shell receives by pointer.
 */
#include "pachisi/PachisiRoomInterface.h"
#include "pachisi/PachisiRoom.h"
#include "pachisi/rules/PachisiBoard.h"
#include "pachisi/rules/PachisiSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

namespace {
const int kGameId = pach::kGameId, kBase = 3009000;
// Each of the menu tables here ends with an entry whose id is -1, which has to stay last.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_PACHISI_PACHISI", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3009002, "SID_SHELL_MENU_PASS", -1, 13},
                                         {3009003, "SID_SHELL_MENU_ROLLDICE", -1, 32},
                                         {3009004, "SID_SHELL_MENU_UNDO", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Menus 3009001 and 3009005 are the ones PachisiRoom opens as its game menu and colour lists. The
// colour commands must be those in the room's kColourButtons, or a choice is not recognised as a
// colour.
const MenuDefinition kMenus[] = {{3009001, {3009002, 3009003, 3009004, -1}},
                                 {3009005, {100103, 100099, 100101, 100102, -1}},
                                 {3009006, {100103, 100099, 100101, 100102, -1}},
                                 {-1, {-1}}};
} // namespace

PachisiRoomInterface::PachisiRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *PachisiRoomInterface::CreateRoom() { return new PachisiRoom; }
const char *PachisiRoomInterface::GetName() { return ShellText("SID_PACHISI_PACHISI"); }

bool PachisiRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {2, 4, 1, 4, 0, 3});
}

// The defaults are those of a newly constructed PachisiSettings, so changing its initial values
// changes what this writes.
bool PachisiRoomInterface::SetDefaultSettings(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) { WritePachisiOptions(PachisiSettings{}, b); });
}

bool PachisiRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyPachisiOptions);
}

// Tests with the same copy function that ApplySavedSettings uses, so the check covers just what
// would be taken over. The two must stay paired.
bool PachisiRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyPachisiOptions);
}

bool PachisiRoomInterface::ClearStatistics(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) { WritePachisiStatistics(PachisiSettings{}, b); });
}

// Reads the given player's own block, who need not be the main player. Without a player or block
// it returns false and adds no row.
bool PachisiRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const PachisiSettings s = ReadPachisiSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_PACHISI_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_PACHISI_GAMESWON_COLON"), s.wins);
  return true;
}

// Puts a zero in the two number fields as a starting text.
bool PachisiRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *PachisiRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *PachisiRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *PachisiRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
