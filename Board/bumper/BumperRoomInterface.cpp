/*
 * Presents the Bumper game to the shell: it creates the room, hands out the name, folders and menu
 * tables, and serves the settings block that also holds the statistics. The tables are constants
 * ended by a null or -1 entry, so callers receive pointers they must not free. Work on the block
 * is passed to shared helpers together with a Bumper function that knows its layout, and
 * kBumperGameId ties the block to the game.
 */
#include "bumper/BumperRoomInterface.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperRoom.h"
#include "bumper/rules/BumperSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

namespace {
const int kBase = 3418000, kGameMenu = 3418001, kTakeTicket = 3418002;
const char *const kFolders[] = {"Bumper", "Bumper\\optional", "", nullptr};
const char *const kNoNames[] = {"", nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_BUMPER_BUMPER", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameItems[] = {{kTakeTicket, "SID_BUMPER_MENU_TAKETICKET", -1, 32},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};
#define BUMPER_COLOURS {100103, 100099, 100101, 100102, -1}
// The four menus 3418004 to 3418007 offer the same colour items in the same order. A -1 closes
// each item list, and the entry with id -1 closes the table.
const MenuDefinition kMenus[] = {{kGameMenu, {kTakeTicket, -1}}, {3418004, BUMPER_COLOURS}, {3418005, BUMPER_COLOURS},
                                 {3418006, BUMPER_COLOURS},      {3418007, BUMPER_COLOURS}, {-1, {-1}}};
#undef BUMPER_COLOURS
} // namespace

BumperRoomInterface::BumperRoomInterface() : StandardRoomInterface(kBumperGameId, kBase) {}

Room *BumperRoomInterface::CreateRoom() { return new BumperRoom; }

const char *BumperRoomInterface::GetName() { return ShellText("SID_BUMPER_BUMPER"); }

const char *const *BumperRoomInterface::GetResourceFolders() { return kFolders; }
const char *const *BumperRoomInterface::GetPrfFileNames() { return kNoNames; }

bool BumperRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {2, 4, 1, 4, 0, 3});
}

int32_t BumperRoomInterface::GetSettingsSize() { return kBumperSettingsSize; }

bool BumperRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteBumperDefaults); }

// Uses the same copy function as AreSavedSettingsSound, so the check and the copy cover the same
// options and a change to CopyBumperOptions reaches both.
bool BumperRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kBumperGameId, block, CopyBumperOptions);
}

bool BumperRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyBumperOptions);
}

bool BumperRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearBumperStatistics); }

bool BumperRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A missing player gives a null block here, so the one test below covers no player, no settings
  // and no dialog before anything is read.
  const uint8_t *block = player ? player->GetGameSettings(kBumperGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const BumperSettings s = ReadBumperSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_BUMPER_GAMESPLAYED_COLON"), static_cast<int>(s.gamesPlayed));
  dialog->AddNumberRow(1, ShellText("SID_BUMPER_GAMESWON_COLON"), static_cast<int>(s.gamesWon));
  return true;
}

bool BumperRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  dialog->SetText(2, "0");
  dialog->SetText(4, "0");
  return true;
}

const MenuItemRecord *BumperRoomInterface::GetMenuItems() { return kGamesMenuEntry; }

const MenuDefinition *BumperRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *BumperRoomInterface::GetGameMenuItems() { return kGameItems; }
