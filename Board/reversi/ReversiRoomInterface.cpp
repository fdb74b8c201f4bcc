/*
 * Describes Reversi to the shell: it creates the room, supplies the menu tables and handles the
 * stored settings block. The block is raw bytes that the record functions decode into a
 * ReversiSettings and encode again, so options and statistics share one record. Shared helpers
 * such as WriteBlock and CopyToMainPlayer take those functions as arguments, which leaves only the
 * Reversi part here.
 */
#include "reversi/ReversiRoomInterface.h"
#include "reversi/ReversiRoom.h"
#include "reversi/rules/ReversiRecords.h"
#include "shell/menutables.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"

#include <cstdio>
#include <cstring>

namespace {
const int kGameId = 14, kBase = 3012000;
// The -1 entry ends the table, as it does in the tables below.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_REVERSI_REVERSI", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3012002, "SID_SHELL_MENU_RESIGN", -1, 0},
                                         {3012003, "SID_SHELL_MENU_UNDO", -1, 0},
                                         {3012006, "SID_REVERSI_MENU_BLACKPURPLE", -1, 0},
                                         {3012007, "SID_REVERSI_MENU_WHITEYELLOW", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Menus 3012004 and 3012005 are the colour lists of seats 0 and 1. The settings code adds the seat
// number to the first id, so the two ids must stay consecutive.
const MenuDefinition kMenus[] = {{3012001, {3012002, 3012003, -1}},
                                 {3012004, {3012006, 3012007, -1}},
                                 {3012005, {3012006, 3012007, -1}},
                                 {-1, {-1}}};
} // namespace

ReversiRoomInterface::ReversiRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *ReversiRoomInterface::CreateRoom() { return new ReversiRoom; }

const char *ReversiRoomInterface::GetName() {
  return ShellText("SID_REVERSI_REVERSI");
}

bool ReversiRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

bool ReversiRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteReversiDefaults); }

bool ReversiRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyReversiOptions);
}

bool ReversiRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  // Uses the same CopyReversiOptions as ApplySavedSettings, so the check and the copy agree on
  // which fields are options.
  return OptionsStandAsRead(block, CopyReversiOptions);
}

bool ReversiRoomInterface::ClearStatistics(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) {
    // The whole record is read, its four counters are zeroed and it is written back, so skill,
    // colours and the other options survive.
    ReversiSettings s = ReadReversiSettings(b);
    s.played = s.wins = s.tied = s.highScore = 0;
    WriteReversiSettings(s, b);
  });
}

bool ReversiRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A missing player gives a null block, and the dialog then gets no rows at all.
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const ReversiSettings s = ReadReversiSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_REVERSI_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_REVERSI_GAMESWON_COLON"), s.wins);
  dialog->AddNumberRow(2, ShellText("SID_REVERSI_GAMESTIED_COLON"), s.tied);
  dialog->AddNumberRow(3, ShellText("SID_REVERSI_HIGHSCORE_COLON"), s.highScore);
  return true;
}

bool ReversiRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6, 8})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *ReversiRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *ReversiRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *ReversiRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
