#include "Player.h"
#include "RoomInterface.h"
#include "Shell.h"

#include <new>

namespace {
const int kSettingsSizeWithoutGame = 1, kPlayersWithoutGame = 4;
}

RoomInterface *Shell::GetCurrentRoomInterface() {
  int room = GetCurrentRoomNum();
  return room >= 0 && room < GetNumberOfGameSettings() ? GetRoomInterface(room) : nullptr;
}

int Shell::GetSettingsSize(int gameId) {
  RoomInterface *game = GetRoomInterface(gameId);
  return game ? game->GetSettingsSize() : kSettingsSizeWithoutGame;
}

int Shell::GetDefaultPlayers(int gameId) {
  RoomInterface *game = GetRoomInterface(gameId);
  return game ? game->GetDefaultPlayers() : kPlayersWithoutGame;
}

void Shell::SetDefaultGameSettings(int gameId, uint8_t *block) {
  if (RoomInterface *game = GetRoomInterface(gameId))
    game->SetDefaultSettings(block);
}

void Shell::ClearGameStatistics(int gameId, uint8_t *block) {
  if (RoomInterface *game = GetRoomInterface(gameId))
    game->ClearStatistics(block);
}

void Shell::ResetGameSettings(int gameId, uint8_t *block) {
  SetDefaultGameSettings(gameId, block);
  ClearGameStatistics(gameId, block);
}

void Shell::ForEachGame(const std::function<void(RoomInterface &)> &visit) {
  for (int gameId = 0; gameId < GetNumberOfGameSettings(); ++gameId)
    if (RoomInterface *game = GetRoomInterface(gameId))
      visit(*game);
}

bool Shell::OfferToGames(const std::function<bool(RoomInterface &)> &offer) {
  for (int gameId = 0; gameId < GetNumberOfGameSettings(); ++gameId)
    if (RoomInterface *game = GetRoomInterface(gameId); game && offer(*game))
      return true;
  return false;
}

Player *Shell::NewPlayer() { return new (std::nothrow) Player(); }
