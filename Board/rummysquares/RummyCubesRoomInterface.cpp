/*
 * Answers the shell's requests about the game, from its room and menus to its settings and
 * statistics. The menus are constant tables handed out by pointer. Settings and statistics live in
 * a block of bytes whose layout is left to the rules' settings functions, which are passed to
 * shell helpers or called to read it.
 */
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
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_RUMMYSQUARES_RUMMYSQUARES", -1, 0},
                                          {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The ids here are repeated in kMenus, so an id changed in one table must be changed in the other.
// The -1 record ends the table and stays last.
const MenuItemRecord kGameMenuItems[] = {{3016002, "SID_SHELL_MENU_PASS", -1, 'P'},
                                         {3016003, "SID_RUMMYSQUARES_MENU_SUBMIT", -1, 'S'},
                                         {3016004, "SID_RUMMYSQUARES_MENU_RESET", -1, 'R'},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3016001, {3016002, 3016003, -2, 3016004, -1}}, {-1, {-1}}};
} // namespace

RummyCubesRoomInterface::RummyCubesRoomInterface() : StandardRoomInterface(RUM_GAME_ID, kBase) {}

// Each call makes a new room and keeps no pointer to it, so the caller takes it over.
Room *RummyCubesRoomInterface::CreateRoom() { return new RumRoom; }

const char *RummyCubesRoomInterface::GetName() { return ShellText("SID_RUMMYSQUARES_RUMMYSQUARES"); }

bool RummyCubesRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {2, 4, 1, 1, 1, 3});
}

bool RummyCubesRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteRumDefaults); }

bool RummyCubesRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(RUM_GAME_ID, block, CopyRumOptions);
}

// Checks a block with the same CopyRumOptions that ApplySavedSettings copies with, so both follow
// one reading of the options.
bool RummyCubesRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyRumOptions);
}

bool RummyCubesRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearRumStatistics); }

bool RummyCubesRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A missing player or block gives false before a row is added.
  const uint8_t *block = player ? player->GetGameSettings(RUM_GAME_ID) : nullptr;
  if (!dialog || !block)
    return false;
  const RumSettings s = ReadRumSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_RUMMYSQUARES_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_RUMMYSQUARES_GAMESWON_COLON"), s.wins);
  return true;
}

bool RummyCubesRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *RummyCubesRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *RummyCubesRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *RummyCubesRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
