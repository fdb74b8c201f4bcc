/*
 * Deals new games, keeps the running statistics and moves the record to and from the host's
 * preference storage. Everything works on one shared record, so order matters: NewGame books the
 * previous game through CountPlayedGame while its counts are still in place, then clears them and
 * deals. LoadPreferences takes over a stored record only if it parses and passes HoldsSoundGame.
 */
#include "Palmtiles/rules/TilesGame.h"

#include "Palmtiles/rules/DealLayout.h"
#include "common/Random.h"
#include "Palmtiles/rules/TileRules.h"
#include "win32/time.h"
#include "common/SaturatingAdd.h"

#include <algorithm>

namespace tiles {
TilesGame::TilesGame(Random &random, TilesHost &host) : random_(random), host_(host) {}

void TilesGame::ResetSettings() {
  record_.layoutIndex = 0;
  record_.tileSet = 0;
  record_.tileSetBase = 0;
  ResetStatistics();
  record_.soundOn = 1;
}

void TilesGame::ResetStatistics() {
  record_.gamesPlayed = 0;
  record_.gamesSolved = 0;
  record_.timedSolves = 0;
  record_.bestTime = kNoBestTime;
  record_.averageTime = 0;
  record_.averageMatchPercent = 0;
}

void TilesGame::NewGame() {
  TilesRecord &r = record_;
  r.magic = kTilesMagic;
  random_.Seed(GetTickCount());
  SetGameState(kStatePlaying);
  CountPlayedGame();
  r.elapsedSeconds = 0;
  r.gameStarted = 0;
  // CountClearedGame goes by this copy and not by timerOn itself.
  r.timedGame = r.timerOn;
  r.removedCount = 0;
  r.firstStuckRemoved = 0;
  r.boxFace = {0, 0};
  r.selected = {-1, -1};
  // A deal without a single open move is thrown away and dealt again.
  do
    DealLayout(r, random_);
  while (!AnyMoveLeft(r));
}

bool TilesGame::LoadPreferences() {
  std::array<uint8_t, kTilesRecordBytes> stored{};
  if (host_.ReadPreferences(stored)) {
    std::optional<TilesRecord> read = TilesRecord::Parse(stored);
    if (read && HoldsSoundGame(*read)) {
      record_ = *read;
      host_.SetSoundsOn(record_.soundOn != 0);
      return true;
    }
  }
  ResetSettings();
  return false;
}

void TilesGame::SavePreferences() {
  record_.magic = kTilesMagic;
  record_.soundOn = host_.SoundsOn() ? 1 : 0;
  std::array<uint8_t, kTilesRecordBytes> bytes = record_.Bytes();
  host_.WritePreferences(bytes);
}

bool TilesGame::IsValid() const { return record_.magic == kTilesMagic; }

// Statistics take the game in with the counts as they were before it, once per game.
void TilesGame::CountPlayedGame() {
  if (!record_.gameStarted)
    return;
  record_.gameStarted = 0;
  // Must come before the count goes up, because AverageMatchPercent adds the 1 for this game
  // itself.
  record_.averageMatchPercent = static_cast<uint8_t>(AverageMatchPercent());
  CountUp(record_.gamesPlayed);
}

void TilesGame::CountClearedGame() {
  TilesRecord &r = record_;
  if (r.timedGame) {
    // kNoBestTime is the largest 16-bit value, so the first timed solve replaces it.
    r.bestTime = std::min(r.bestTime, r.elapsedSeconds);
    // Rebuilds the sum from the rounded-down mean: 100 seconds over 3 solves and a new 61 give 361
    // / 4 = 90. Even the largest 16-bit values fit in 32 bits.
    uint32_t total = uint32_t(r.averageTime) * r.timedSolves + r.elapsedSeconds;
    r.averageTime = static_cast<uint16_t>(total / (uint32_t(r.timedSolves) + 1));
    CountUp(r.timedSolves);
  }
  CountUp(r.gamesSolved);
}

int TilesGame::MatchPercent() const {
  return record_.tileCount ? record_.removedCount * 100 / record_.tileCount : 0;
}

int TilesGame::AverageMatchPercent() const {
  uint32_t played = record_.gamesPlayed;
  return static_cast<int>((record_.averageMatchPercent * played + MatchPercent()) / (played + 1));
}

void TilesGame::SetGameState(uint8_t state) {
  // A cleared board stays cleared while statistics, about or dead end ask for their state; only
  // states up to kStatePlaying replace it.
  if (record_.gameState == kStateCleared && state > kStatePlaying)
    return;
  record_.gameState = state;
}
} // namespace tiles
