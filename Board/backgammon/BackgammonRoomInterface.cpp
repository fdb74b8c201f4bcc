/*
 * Describes Backgammon to the shell: it makes the room, hands out the tables for names, folders
 * and menus, and passes settings and statistics between the shell's byte blocks and the rules
 * code. The tables are function statics, so the pointers returned stay valid after the call. The
 * menu definitions refer to items by id, and the item tables give those ids their text keys.
 */
#include "backgammon/BackgammonRoomInterface.h"

#include "backgammon/BackgammonRoom.h"

#include "backgammon/rules/BackgammonSettings.h"
#include "platform/globals.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"

#include "shell/menutables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

const char *const kNameKey = "SID_BACKGAMMON_BACKGAMMON";
using shellmenu::kEnd;
const int32_t kBrown = 100104, kWhite = 100105;
// Closes both item tables below; a new item goes before it.
const MenuItemRecord kEndRecord = {kEnd, "SID_GENERIC_EMPTY", -1, 0};

} // namespace

Room *BackgammonRoomInterface::CreateRoom() { return new BackgammonRoom; }

const char *BackgammonRoomInterface::GetName() {
  // Without a shell the caller gets the text key itself, not null.
  return GetProductShell() ? GetProductShell()->GetString(kNameKey) : kNameKey;
}

const char *const *BackgammonRoomInterface::GetResourceFolders() {
  static const char *const folders[] = {"Board\\Backgammon", "Board\\Backgammon\\optional", "", nullptr};
  return folders;
}

const char *const *BackgammonRoomInterface::GetPrfFileNames() {
  static const char *const names[] = {"", nullptr};
  return names;
}

bool BackgammonRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts, gFramework.sampleEdition ? 1 : 2); }

int32_t BackgammonRoomInterface::GetSettingsSize() { return backgammon::kSettingsSize; }

bool BackgammonRoomInterface::SetDefaultSettings(uint8_t *block) { return backgammon::SetDefaultOptions(block); }

bool BackgammonRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  // The destination comes first: the options go from the saved block into the main player's
  // settings for this game, or to a null destination when there is no shell.
  return backgammon::CopyOptions(shell ? shell->GetMainPlayerGameSettings(-1) : nullptr, block);
}

bool BackgammonRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  // The lambda turns the arguments round, because the check passes the source first and
  // CopyOptions takes the destination first.
  return OptionsStandAsRead(block, [](const uint8_t *from, uint8_t *to) { backgammon::CopyOptions(to, from); });
}

bool BackgammonRoomInterface::ClearStatistics(uint8_t *block) { return backgammon::ClearStatistics(block); }

// Reads the block stored under Backgammon's own id, whichever game is current. With no dialog,
// player or block it returns false before a row is added.
bool BackgammonRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block) return false;
  const backgammon::BackgammonSettings s = backgammon::BackgammonSettings::Read(block);
  const struct {
    const char *key;
    int32_t value;
  } rows[] = {{"SID_BACKGAMMON_GAMESPLAYED_COLON", s.gamesPlayed}, {"SID_BACKGAMMON_GAMEWON_COLON", s.wins},
              {"SID_BACKGAMMON_NETPOINTS_COLON", s.netPoints},    {"SID_BACKGAMMON_GAMMONS_COLON", s.gammons},
              {"SID_BACKGAMMON_BACKGAMMONS_COLON", s.backgammons}, {"SID_BACKGAMMON_GAMMONED_COLON", s.gammoned},
              {"SID_BACKGAMMON_BACKGAMMONED_COLON", s.backgammoned}};
  // The bound is written out, so a row added to the table above needs it raised too.
  for (int row = 0; row < 7; ++row) dialog->AddNumberRow(row, ShellText(rows[row].key), rows[row].value);
  return true;
}

bool BackgammonRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog) return false;
  // Seven text ids, as many as the rows FillStatistics adds; both must change together.
  for (int id : {2, 4, 6, 8, 10, 12, 14}) dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *BackgammonRoomInterface::GetMenuItems() {
  static const MenuItemRecord items[] = {{kBaseNumber, kNameKey, -1, 0}, kEndRecord};
  return items;
}

const MenuDefinition *BackgammonRoomInterface::GetMenuDefinitions() {
  // Built on the first call and kept, since the caller gets a pointer into the vector's storage.
  // The entry with kEnd closes the list.
  static const std::vector<MenuDefinition> definitions = {
      MakeMenu(kGameMenu, {kRollDice, kDouble, kResign, kUndo}),
      MakeMenu(kBaseNumber + 6, {kBrown, kWhite}),
      MakeMenu(kBaseNumber + 7, {kBrown, kWhite}),
      MakeMenu(kBaseNumber + 8, {3001009, 3001010, 3001011, 3001012, 3001013, 3001014, 3001015}),
      MakeMenu(kEnd, {})};
  return definitions.data();
}

const MenuItemRecord *BackgammonRoomInterface::GetGameMenuItems() {
  // From 3001009 on, an item's id less 3001009 is the number of doubles in its text: 3001012 gives
  // 3, and 3001009 gives 0, "none". Undo has 0 in its last field here; the room sets its shortcut
  // text to Ctrl+Z in Init.
  static const MenuItemRecord items[] = {
      {kRollDice, "SID_SHELL_MENU_ROLLDICE", -1, ' '},
      {kDouble, "SID_BACKGAMMON_MENU_DOUBLE", -1, 'D'},
      {kResign, "SID_SHELL_MENU_RESIGN", -1, 'R'},
      {kUndo, "SID_SHELL_MENU_UNDO", -1, 0},
      {3001009, "SID_GENERIC_NONE", -1, 0},
      {3001010, "SID_BACKGAMMON_MENU_1DOUBLE", -1, 0},
      {3001011, "SID_BACKGAMMON_MENU_2DOUBLES", -1, 0},
      {3001012, "SID_BACKGAMMON_MENU_3DOUBLES", -1, 0},
      {3001013, "SID_BACKGAMMON_MENU_4DOUBLES", -1, 0},
      {3001014, "SID_BACKGAMMON_MENU_5DOUBLES", -1, 0},
      {3001015, "SID_BACKGAMMON_MENU_6DOUBLES", -1, 0},
      kEndRecord};
  return items;
}
