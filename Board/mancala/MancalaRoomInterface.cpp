/*
 * Describes Mancala to the shell: it creates the room, hands out the menu tables and passes the
 * settings block to shared helpers together with the Mancala function that does the work. The
 * statistics page depends on a numbering of texts shared by LayoutStatistics and FillStatistics:
 * row r has its caption at 2r + 1 and its value at 2r + 2. LayoutStatistics sets the values to
 * their empty state, and FillStatistics puts in a player's figures.
 */
#include "mancala/MancalaRoomInterface.h"
#include "mancala/MancalaRoom.h"
#include "mancala/MancalaTexts.h"
#include "mancala/rules/MancalaSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
// The menu and item numbers below are this base plus a small offset, and the room uses the same
// numbers.
const int kGameId = 11, kBase = 3011000;
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_MANCALA_MANCALA", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3011002, "SID_SHELL_MENU_RESIGN", -1, 0},
                                         {3011003, "SID_SHELL_MENU_UNDO", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The game menu 3011001 lists Resign and Undo; -1 closes the item list and the table of menus
// alike.
const MenuDefinition kMenus[] = {{3011001, {3011002, 3011003, -1}}, {-1, {-1}}};

// The share as text with two decimals: 12 of 48 gives "0.25". A total of 0 or less is replaced by
// 1, so a player without games gets "0.00" instead of a division by zero.
std::string Share(int value, int total) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", double(value) / double(total > 0 ? total : 1));
  return text;
}

// A share's "(n of m stones)" line runs under both columns, which hold it whole.
const int kShareLineWidth = 240;
void AddShareLine(StatisticsDialog &dialog, int row, int value, int total) {
  dialog.AddRow(row, mancalatext::FormatOf("SID_MANCALA_OF_FORMAT", value, total).c_str(), "");
  // The caption of row 5 is text 11. It is widened over the value column, whose own text is left
  // empty.
  if (vokText *line = dialog.GetText(2 * row + 1))
    line->SetWidth(kShareLineWidth);
}
} // namespace

MancalaRoomInterface::MancalaRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *MancalaRoomInterface::CreateRoom() { return new MancalaRoom; }
const char *MancalaRoomInterface::GetName() { return ShellText("SID_MANCALA_MANCALA"); }

bool MancalaRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts, 2); }

bool MancalaRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteMancalaDefaults); }

bool MancalaRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyMancalaOptions);
}

// Uses the same copy function as ApplySavedSettings, so the check covers the very options that
// would be applied.
bool MancalaRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyMancalaOptions);
}

bool MancalaRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearMancalaStatistics); }

bool MancalaRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  // Without a dialog or a block nothing is added and the answer is no.
  if (!dialog || !block)
    return false;
  const MancalaSettings s = ReadMancalaSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_MANCALA_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_MANCALA_GAMESWON_COLON"), s.wins);
  dialog->AddNumberRow(2, ShellText("SID_MANCALA_GAMESTIED_COLON"), s.ties);
  dialog->AddNumberRow(3, ShellText("SID_MANCALA_HIGHSCORE_COLON"), s.highScore);
  dialog->AddRow(4, ShellText("SID_MANCALA_HIGHSCORERATIO_COLON"), Share(s.highScore, s.highScoreTotal).c_str());
  // Row 5 is left out while there is no high score. The rows have fixed numbers, so the capture
  // ratio stays in row 6 either way.
  if (s.highScore != 0)
    AddShareLine(*dialog, 5, s.highScore, s.highScoreTotal);
  dialog->AddRow(6, ShellText("SID_MANCALA_LARGESTCAPTURERATIO_COLON"),
                 Share(s.largestCapture, s.captureTotal).c_str());
  if (s.largestCapture != 0)
    AddShareLine(*dialog, 7, s.largestCapture, s.captureTotal);
  return true;
}

bool MancalaRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  // Values of rows 0 to 3, the plain numbers.
  for (int id : {2, 4, 6, 8})
    dialog->SetText(id, "0");
  // Values of rows 4 and 6, the two shares.
  for (int id : {10, 14})
    dialog->SetText(id, "0.00");
  // Values of rows 5 and 7, blank because the share line runs across them.
  for (int id : {12, 16})
    dialog->SetText(id, "");
  return true;
}

const MenuItemRecord *MancalaRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *MancalaRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *MancalaRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
