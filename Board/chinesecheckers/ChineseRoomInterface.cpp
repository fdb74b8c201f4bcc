/*
 * Describes the game to the shell: it creates the room, hands over the menu tables and maps
 * requests about saved settings to the game's record functions. Options and statistics share one
 * block of kChineseBlockSize bytes, so writing defaults, copying options and clearing statistics
 * each pass a different function to a helper that handles the block. For the statistics page, one
 * method writes zeros into the layout and another reads the player's block into rows. The menu
 * tables have static storage, so the returned pointers stay valid.
 */
#include "chinesecheckers/ChineseRoomInterface.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/rules/ChineseRecords.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

#include <cstdio>

namespace {
const int kBase = 3004000;
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_CHINESE_CHINESECHECKERS", -1, 0},
                                          {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Holds only the closing -1 entry, so the game menu gets an empty list and not a null pointer.
const MenuItemRecord kNoItems[] = {{-1, "SID_GENERIC_EMPTY", -1, 0}};
#define CHINESE_COLOURS {100098, 100099, 100100, 100101, 100102, 100103, -1}
// The ids run from kBase + 1 to kBase + 6 and offer the same six colours. A -1 closes each colour
// list and the table itself.
const MenuDefinition kMenus[] = {{3004001, CHINESE_COLOURS}, {3004002, CHINESE_COLOURS}, {3004003, CHINESE_COLOURS},
                                 {3004004, CHINESE_COLOURS}, {3004005, CHINESE_COLOURS}, {3004006, CHINESE_COLOURS},
                                 {-1, {-1}}};
#undef CHINESE_COLOURS
} // namespace

ChineseRoomInterface::ChineseRoomInterface() : StandardRoomInterface(kChineseGameId, kBase) {}

Room *ChineseRoomInterface::CreateRoom() { return new ChineseRoom; }

const char *ChineseRoomInterface::GetName() { return ShellText("SID_CHINESE_CHINESECHECKERS"); }

bool ChineseRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {2, 6, 1, 6, 0, 5});
}

int32_t ChineseRoomInterface::GetSettingsSize() { return static_cast<int32_t>(kChineseBlockSize); }

bool ChineseRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteChineseDefaults); }

bool ChineseRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kChineseGameId, block, CopyChineseOptions);
}

bool ChineseRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyChineseOptions);
}

bool ChineseRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearChineseStatistics); }

bool ChineseRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kChineseGameId) : nullptr;
  // Checked before the first row is added, so a missing player, dialog or block never leaves a
  // half-filled page.
  if (!dialog || !block)
    return false;
  const ChineseSettings s = ReadChineseSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_CHINESE_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_CHINESE_GAMESWON_COLON"), s.wins);
  dialog->AddNumberRow(2, ShellText("SID_CHINESE_FEWESTMOVES_COLON"), s.fewestMoves);
  char average[32];
  // Two decimals, so 41.666 is shown as 41.67; the size argument keeps the text within the buffer.
  std::snprintf(average, sizeof average, "%.2f", static_cast<double>(s.averageMoves));
  dialog->AddRow(3, ShellText("SID_CHINESE_AVERAGEMOVES_COLON"), average);
  return true;
}

bool ChineseRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6, 8})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *ChineseRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *ChineseRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *ChineseRoomInterface::GetGameMenuItems() { return kNoItems; }
