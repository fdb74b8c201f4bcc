// Dedudu Rudoz' 40-byte block in the player file: options and statistics, little-endian.
// The statistics are signed: a solo score can be negative.
#pragma once
#include <cstdint>

constexpr int kMemoryBlockSize = 40;
constexpr int kMemoryGameId = 20;

struct MemoryTilesSettings {
  uint32_t startChoice = 4;
  uint32_t tileSet = 0; // 0 Chinese, 1 Egyptian
  uint8_t peek = 0;
  uint16_t pairsToWin = 20; // 20, 40 or 60
  uint16_t columns = 4, rows = 4;
  int32_t soloPlayed = 0, soloBest = 0, soloBestRun = 0, soloTotal = 0;
  int32_t challengePlayed = 0, challengeWins = 0;
};

// The defaults for a missing block (null).
MemoryTilesSettings ReadMemorySettings(const uint8_t *block);
void WriteMemorySettings(const MemoryTilesSettings &settings, uint8_t *block);
void WriteMemoryDefaults(uint8_t *block); // options only
void ClearMemoryStatistics(uint8_t *block);
// One more solo game of `score` points and a best run of `bestRun` matches.
void CountMemorySoloGame(MemoryTilesSettings &settings, int score, int bestRun);
// One more challenge game, won or not.
void CountMemoryChallengeGame(MemoryTilesSettings &settings, bool won);
