/*
 * Passes the shell's per-game requests on to the RoomInterface of the game concerned. Requests
 * that carry a settings block share one check and do nothing when no game can take the block,
 * while questions about size and players get fixed answers instead. The visiting functions go
 * through the game ids in ascending order and skip those without a descriptor.
 */
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"

#include <new>

namespace {
const int kSettingsSizeWithoutGame = 1, kPlayersWithoutGame = 4;

// The descriptor that a block operation goes to: only a game room's, and only with a block.
RoomInterface *BlockGame(Shell &shell, int gameId, const uint8_t *block) {
  // A null result covers a negative id, a null block and a room that is no game, so callers need
  // just one test.
  return gameId >= 0 && block && shell.IsGameRoom(gameId) ? shell.GetRoomInterface(gameId) : nullptr;
}
} // namespace

RoomInterface *Shell::GetCurrentRoomInterface() {
  int room = GetCurrentRoomNum();
  return room >= 0 && room < GetNumberOfGameSettings() ? GetRoomInterface(room) : nullptr;
}

int Shell::GetSettingsSize(int gameId) {
  VOK_ASSERT_AS(gameId >= 0 && gameId < GetNumberOfGameSettings(), "false");
  RoomInterface *game = GetRoomInterface(gameId);
  // Without a descriptor the size is 1, never 0.
  return game ? game->GetSettingsSize() : kSettingsSizeWithoutGame;
}

int Shell::GetDefaultPlayers(int gameId) {
  VOK_ASSERT_AS(gameId >= 0 && gameId < GetNumberOfGames(), "false");
  RoomInterface *game = GetRoomInterface(gameId);
  return game ? game->GetDefaultPlayers() : kPlayersWithoutGame;
}

void Shell::SetDefaultGameSettings(int gameId, uint8_t *block) {
  if (RoomInterface *game = BlockGame(*this, gameId, block))
    game->SetDefaultSettings(block);
}

void Shell::ClearGameStatistics(int gameId, uint8_t *block) {
  if (RoomInterface *game = BlockGame(*this, gameId, block))
    game->ClearStatistics(block);
}

void Shell::ApplySavedGameSettings(int gameId, const uint8_t *block) {
  if (RoomInterface *game = BlockGame(*this, gameId, block))
    game->ApplySavedSettings(block);
}

bool Shell::AreSavedGameSettingsSound(int gameId, const uint8_t *block) {
  RoomInterface *game = BlockGame(*this, gameId, block);
  // With no game to judge the block it counts as sound, so only a game's own verdict can reject
  // it.
  return !game || game->AreSavedSettingsSound(block);
}

void Shell::ResetGameSettings(int gameId, uint8_t *block) {
  if (!block || gameId < 0 || gameId >= GetNumberOfGameSettings()) {
    VOK_ASSERT_AS(false, "pBlock && iGame >= 0 && iGame < GetNumberOfGameSettings()");
    return;
  }
  // Both calls check the id again through BlockGame, so an id in range that is not a game room
  // leaves the block unchanged.
  SetDefaultGameSettings(gameId, block);
  ClearGameStatistics(gameId, block);
}

void Shell::ForEachGame(const std::function<void(RoomInterface &)> &visit) {
  for (int gameId = 0; gameId < GetNumberOfGameSettings(); ++gameId)
    if (RoomInterface *game = GetRoomInterface(gameId))
      visit(*game);
}

// Stops at the first game that accepts, so games with higher ids are not asked; false means that
// none accepted.
bool Shell::OfferToGames(const std::function<bool(RoomInterface &)> &offer) {
  for (int gameId = 0; gameId < GetNumberOfGameSettings(); ++gameId)
    if (RoomInterface *game = GetRoomInterface(gameId); game && offer(*game))
      return true;
  return false;
}

// Gives null instead of throwing when memory runs out, so the caller must test the result.
Player *Shell::NewPlayer() { return new (std::nothrow) Player(); }
