/*
 * Answers the shell's questions about Master Match and creates its room on request. The settings
 * block is handled in two parts: the option fields lie below offset 24 and the statistics from
 * there on, so defaults and saved options are written without touching the results, and the
 * results can be cleared without touching the options. The menu tables supply the command ids that
 * MasterRoom later receives.
 */
#include "mastermatch/MasterRoomInterface.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterRecords.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

#include <cstdio>

#include <cstring>

namespace {
const int kGameId = 12, kBase = 3015000;
// A row with id -1 ends the table, as in the menu tables below.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_MASTER_MASTERMATCH", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The option fields: board and peg counts, rows, colours, skill, points to win, no duplicates.
const struct {
  // Bytes 2, 3 and 21 to 23 belong to no option, so they are not copied.
  int offset, size;
} kOptionFields[] = {{0, 1}, {1, 1}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 1}};
const MenuItemRecord kGameMenuItems[] = {{3015002, "SID_MASTER_MENU_SUBMITPUZZLE", -1, 32},
                                         {3015003, "SID_MASTER_MENU_MATCHQUESTION", -1, 32},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// 3015001 is the menu that MasterRoom::BuildMenus adds a button for, and the two ids after it are
// the commands its HandleMenuCommand acts on.
const MenuDefinition kMenus[] = {{3015001, {3015002, 3015003, -1}}, {-1, {-1}}};
} // namespace

MasterRoomInterface::MasterRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

const char *MasterRoomInterface::GetName() { return ShellText("SID_MASTER_MASTERMATCH"); }

bool MasterRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

// Only the options: the statistics and padding keep what they hold.
bool MasterRoomInterface::SetDefaultSettings(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) {
    uint8_t defaults[kMasterBlockSize];
    // The defaults go into a local block first, so that only the listed fields are carried over to
    // the player's block.
    WriteMasterDefaults(defaults);
    for (const auto &field : kOptionFields)
      std::memcpy(b + field.offset, defaults + field.offset, static_cast<size_t>(field.size));
  });
}

bool MasterRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyMasterOptions);
}

// Judges a block with the same copy routine that ApplySavedSettings uses, so the check and the
// copy go by the same options.
bool MasterRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyMasterOptions);
}

bool MasterRoomInterface::ClearStatistics(uint8_t *block) {
  // In the 44-byte block this zeroes the last 20 bytes, 24 to 43.
  return WriteBlock(block, [](uint8_t *b) { std::memset(b + 24, 0, kMasterBlockSize - 24); });
}

bool MasterRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const MasterSettings s = ReadMasterSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_MASTER_GAMESPLAYED_COLON"), s.gamesPlayed);
  dialog->AddNumberRow(1, ShellText("SID_MASTER_GAMESWON_COLON"), s.gameWins);
  dialog->AddNumberRow(2, ShellText("SID_MASTER_GAMESDRAWN_COLON"), s.gamesDrawn);
  dialog->AddNumberRow(3, ShellText("SID_MASTER_BOARDSPLAYED_COLON"), s.boardsPlayed);
  char average[32];
  // Two decimals are shown even for a round figure, so 4.5 appears as 4.50.
  std::snprintf(average, sizeof average, "%.2f", static_cast<double>(s.averageGuesses));
  dialog->AddRow(4, ShellText("SID_MASTER_AVERAGEGUESSES_COLON"), average);
  return true;
}

bool MasterRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6, 8, 10})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *MasterRoomInterface::GetMenuItems() { return kGamesMenuEntry; }

Room *MasterRoomInterface::CreateRoom() { return new MasterRoom; }
const MenuDefinition *MasterRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *MasterRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
