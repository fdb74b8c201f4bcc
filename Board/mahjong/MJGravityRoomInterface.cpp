/*
 * Answers the shell's questions about the game from its 36-byte settings block: the start option
 * first, then the game options, and the statistics from byte 12 to the end. Multi-byte numbers in
 * it are little-endian. The menu command leads through HandleMenuCommand to StartGame, while
 * PrepareStart fills in the player count and the start option.
 */
#include "mahjong/MJGravityRoomInterface.h"
#include "mahjong/MJGravityRoom.h"
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MJMahjongState.h"
#include "common/LittleEndian.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"

#include <algorithm>
#include <cstring>

namespace {
// A record with id -1 ends the list.
const MenuItemRecord kGamesMenu[] = {{3005014, "SID_MAHJONG_GRAVITYTILES", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
} // namespace

Room *MJGravityRoomInterface::CreateRoom() { return new MJGravityRoom; }

bool MJGravityRoomInterface::GetPlayerCounts(PlayerCounts *c, int32_t) {
  if (!c)
    return false;
  c->minPlayers = c->maxPlayers = c->minHumans = c->maxHumans = 1;
  c->minComputers = c->maxComputers = 0;
  return true;
}

bool MJGravityRoomInterface::SetDefaultSettings(uint8_t *block) {
  // Two 16-bit numbers, 4 and 2, and one zero byte: the same widths MJGravityRoom::ApplySettings
  // uses for the colours, the minimum and the moveable flag.
  return WriteBlock(block, [](uint8_t *b) {
    PutLE16(b + 4, 4);
    b[6] = 0;
    PutLE16(b + 8, 2);
  });
}

bool MJGravityRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyGravityOptions);
}

// Uses the same CopyGravityOptions as ApplySavedSettings, so checking and applying follow one
// rule.
bool MJGravityRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyGravityOptions);
}

bool MJGravityRoomInterface::ClearStatistics(uint8_t *block) {
  // 12 + 24 = 36, the whole rest of the block; the options before byte 12 stay.
  return WriteBlock(block, [](uint8_t *b) { std::memset(b + 12, 0, 24); });
}

bool MJGravityRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  if (!dialog)
    return false;
  // The old rows go first, so a player without a block gets none of the numbers shown before.
  RemoveStatisticsTexts(dialog);
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!block)
    return true;
  auto number = [&](int row, const char *key, int offset) {
    dialog->AddNumberRowAt(row, ShellText(key), GetLE32(block + offset), kStatisticsLabelWidth);
  };
  namespace g = GravityBlock;
  number(0, "SID_GRAVITY_GAMESPLAYED_COLON", g::kPlayed);
  number(1, "SID_GRAVITY_GAMESWON_COLON", g::kCleared);
  number(2, "SID_GRAVITY_BESTSCORE_COLON", g::kBestScore);
  number(3, "SID_GRAVITY_MOSTTILES_COLON", g::kMostTiles);
  // Both averages are 0 until a game is played, which avoids a division by zero. 90 tiles left
  // over 12 games show as 7.5; a total of 1000 over 4 games shows 250, or 200 if that is the best
  // score.
  const uint32_t played = GetLE32(block + g::kPlayed);
  double tilesLeft = played ? static_cast<double>(GetLE32(block + g::kTilesLeft)) / played : 0.0;
  if (tilesLeft > MAHJONG_MAXTILES)
    tilesLeft = 0; // more than a layout holds: a damaged block, read as cleared
  dialog->AddDecimalRow(4, ShellText("SID_GRAVITY_AVERAGETILESLEFT_COLON"), tilesLeft, kStatisticsLabelWidth);
  // No average above the best score.
  const uint32_t average = played ? std::min(GetLE32(block + g::kTotalScore) / played, GetLE32(block + g::kBestScore)) : 0;
  dialog->AddNumberRowAt(5, ShellText("SID_GRAVITY_AVERAGESCORE_COLON"), average,
                         kStatisticsLabelWidth);
  return true;
}

bool MJGravityRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  SetStatisticsTexts(dialog, {"0", "0", "0", "0", "0", "0.00"}); // texts 2 to 10 "0", text 12 "0.00"
  return true;
}

bool MJGravityRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  return ShowStatisticsPage(baseNumber, 3005014, kGameId);
}

const MenuItemRecord *MJGravityRoomInterface::GetMenuItems() { return kGamesMenu; }

bool MJGravityRoomInterface::HandleMenuCommand(int32_t command, int32_t) {
  Shell *shell = GetProductShell();
  if (command != 3005014 || !shell)
    return false;
  // 6 is the mode that MJGravityRoom::GetGameMode returns.
  shell->StartGame(kGameId, 6);
  return true;
}

bool MJGravityRoomInterface::PrepareStart(int32_t, int32_t option) {
  Shell *shell = GetProductShell();
  if (!shell)
    return true;
  if (Player *main = shell->GetMainPlayer())
    main->GetSettings()->playersWanted[kGameId] = 1;
  // The option goes into the block's first four bytes; the player is not saved here.
  if (uint8_t *block = shell->GetMainPlayerGameSettings(kGameId))
    PutLE32(block, static_cast<uint32_t>(option));
  return true;
}
