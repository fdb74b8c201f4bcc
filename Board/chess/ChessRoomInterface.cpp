/*
 * Presents chess to the shell: it makes the room, supplies the menu tables and looks after the
 * options and statistics kept for a player. Options and statistics share one raw byte block. The
 * settings methods pass that block on together with a chess function that writes the defaults,
 * copies the options or clears the counts, so no offsets into it appear here. The statistics page
 * reads the same block through ReadChessSettings.
 */
#include "chess/ChessRoomInterface.h"
#include "chess/ChessRoom.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/menutables.h"

#include <cstdio>

namespace {
const int kBase = 3006000;
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_CHESS_CHESS", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The ids are the ones the first row of kMenus refers to, so an id changed here must change there
// too. The record with id -1 closes the list.
const MenuItemRecord kGameMenuItems[] = {{3006004, "SID_SHELL_MENU_REQUESTDRAW", -1, 0},
                                         {3006005, "SID_SHELL_MENU_RESIGN", -1, 0},
                                         {3006006, "SID_SHELL_MENU_UNDO", -1, 0},
                                         {3006002, "SID_CHESS_MENU_SHOWCAPTURES", -1, 0},
                                         {3006003, "SID_CHESS_MENU_SHOW2D3DBOARD", -1, 32},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// A row is a menu id and its entries up to -1, and a row with id -1 ends the table. 3006007 and
// 3006008 are the colour lists of seats 0 and 1: BuildSeatRows adds the seat to 3006007, so the
// two ids must stay consecutive.
const MenuDefinition kMenus[] = {{3006001, {3006002, 3006003, -2, 3006004, 3006005, 3006006, -1}},
                                 {3006007, {100106, 100105, -1}},
                                 {3006008, {100106, 100105, -1}},
                                 {-1, {-1}}};
} // namespace

ChessRoomInterface::ChessRoomInterface() : StandardRoomInterface(kChessGameId, kBase) {}

Room *ChessRoomInterface::CreateRoom() { return new ChessRoom; }

const char *ChessRoomInterface::GetName() {
  return ShellText("SID_CHESS_CHESS");
}

bool ChessRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

bool ChessRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteChessOptionDefaults); }

bool ChessRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kChessGameId, block, CopyChessOptions);
}

bool ChessRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyChessOptions);
}

bool ChessRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearChessStatistics); }

// Played, won and drawn games; the lost games are kept in the block but not shown.
bool ChessRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A missing player gives a null block, so one test covers both cases and no row is added.
  const uint8_t *block = player ? player->GetGameSettings(kChessGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const ChessSettings s = ReadChessSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_CHESS_GAMESPLAYED_COLON"), static_cast<int>(s.gamesPlayed));
  dialog->AddNumberRow(1, ShellText("SID_CHESS_GAMESWON_COLON"), static_cast<int>(s.gamesWon));
  dialog->AddNumberRow(2, ShellText("SID_CHESS_GAMESDRAWN_COLON"), static_cast<int>(s.gamesDrawn));
  return true;
}

bool ChessRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6, 8})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *ChessRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *ChessRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *ChessRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
