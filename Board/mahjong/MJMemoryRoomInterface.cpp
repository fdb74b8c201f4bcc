/*
 * Connects the memory tile game to the shell: creating its room, starting it from the menu and
 * keeping its settings and statistics. A start option of 4 means one player and 5 means two.
 * HandleMenuCommand hands the option to the shell, GetPlayerCounts turns it into a player count,
 * and PrepareStart records it for the main player. The settings block keeps its settings below
 * byte 16 and its statistics in the 24 bytes from there on, so the methods here can change one
 * part without touching the other.
 */
#include "mahjong/MJMemoryRoomInterface.h"
#include "mahjong/MJMemoryRoom.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "common/LittleEndian.h"
#include "platform/sysfuncs.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"

#include <cstring>

namespace {
const MenuItemRecord kGamesMenu[] = {{3005013, "SID_MAHJONG_MEMORYTILES", 3005016, 0},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};

// Game number 20 lies past the player file's blocks: nothing is kept for it there.
uint8_t *PlayersWanted() {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  return main ? &main->GetSettings()->playersWanted[MJMemoryRoomInterface::kGameId] : nullptr;
}
} // namespace

Room *MJMemoryRoomInterface::CreateRoom() { return new MJMemoryRoom; }

// The minimum and maximum are equal, so the count is exact: 5 gives two human players and no
// computer players. A value of -1 falls back on the number recorded by PrepareStart, where
// anything but 2 counts as 1. Any other value is reported and leaves *c unchanged.
bool MJMemoryRoomInterface::GetPlayerCounts(PlayerCounts *c, int32_t value) {
  if (!c)
    return false;
  int n;
  if (value == 4)
    n = 1;
  else if (value == 5)
    n = 2;
  else if (value == -1)
    n = PlayersWanted() && *PlayersWanted() == 2 ? 2 : 1;
  else {
    ReportAssert("false", "Mahjongroominterface", __LINE__);
    return false;
  }
  c->minPlayers = c->maxPlayers = c->minHumans = c->maxHumans = n;
  c->minComputers = c->maxComputers = 0;
  return true;
}

bool MJMemoryRoomInterface::SetDefaultSettings(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) {
    PutLE32(b, 4);
    PutLE32(b + 4, 0);
    b[8] = 0;
    PutLE16(b + 10, 20);
    PutLE16(b + 12, 4);
    PutLE16(b + 14, 4);
  });
}

bool MJMemoryRoomInterface::ApplySavedSettings(const uint8_t *block) {
  // Byte 9 and the statistics from byte 16 on are left out of the copy, so the player's own counts
  // survive.
  return CopyToMainPlayer(kGameId, block, [](const uint8_t *from, uint8_t *to) {
    std::memcpy(to, from, 9);
    std::memcpy(to + 10, from + 10, 6);
  });
}

bool MJMemoryRoomInterface::ClearStatistics(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) { std::memset(b + 16, 0, 24); });
}

bool MJMemoryRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  if (!dialog)
    return false;
  RemoveStatisticsTexts(dialog);
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!block)
    return true; // a player file without the game's block has nothing to show
  const MemoryTilesSettings s = ReadMemorySettings(block);
  const int w = kStatisticsLabelWidth;
  // Whole-number division drops the fraction: a total of 100 over 3 games shows 33. With no games
  // played the average is 0, which also avoids dividing by zero.
  const int average = s.soloPlayed > 0 ? s.soloTotal / s.soloPlayed : 0;
  dialog->AddNumberRowAt(0, ShellText("SID_MEMORY_SOLOGAMESPLAYED_COLON"), s.soloPlayed, w);
  dialog->AddNumberRowAt(1, ShellText("SID_MEMORY_SOLOBESTSCORE_COLON"), s.soloBest, w);
  dialog->AddNumberRowAt(2, ShellText("SID_MEMORY_AVERAGESCORE_COLON"), average, w);
  dialog->AddNumberRowAt(3, ShellText("SID_MEMORY_SOLOBESTMATCHSTREAK_COLON"), s.soloBestRun, w);
  dialog->AddNumberRowAt(4, ShellText("SID_MEMORY_CHALLENGEGAMESPLAYED_COLON"), s.challengePlayed, w);
  dialog->AddNumberRowAt(5, ShellText("SID_MEMORY_CHALLENGEGAMESWON_COLON"), s.challengeWins, w);
  return true;
}

bool MJMemoryRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  SetStatisticsTexts(dialog, {"0", "0", "0", "0", "0", "0"}); // the average score is a whole number
  return true;
}

bool MJMemoryRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != 3005013)
    return false;
  Shell *shell = GetProductShell();
  // The number is this game's either way, so the method returns true even when there is no dialog
  // to switch.
  if (gStatisticsDialog && shell && kGameId < shell->GetNumberOfGameSettings())
    gStatisticsDialog->ShowGame(kGameId);
  return true;
}

const MenuItemRecord *MJMemoryRoomInterface::GetMenuItems() { return kGamesMenu; }

bool MJMemoryRoomInterface::HandleMenuCommand(int32_t command, int32_t) {
  Shell *shell = GetProductShell();
  if (!shell || (command != 3005019 && command != 3005020))
    return false;
  shell->StartGame(kGameId, command == 3005019 ? 4 : 5);
  return true;
}

bool MJMemoryRoomInterface::PrepareStart(int32_t, int32_t option) {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  // The block stores 4 for both options, and playersWanted tells them apart: option 5 writes 4
  // here and 2 there.
  if (block)
    PutLE32(block, option == 5 ? 4u : static_cast<uint32_t>(option));
  if (uint8_t *wanted = PlayersWanted())
    *wanted = option == 5 ? 2 : 1;
  return true;
}
