// The Mancala block of a player (36 bytes, little-endian) in player files and saved games:
// the options and the statistics. Fields out of range read as their defaults.
#pragma once
#include <cstdint>

constexpr int kMancalaSettingsSize = 36;

struct MancalaSettings {
  uint8_t startingPlayer = 0; // 0 bottom first, 1 top first, 2 alternate
  uint8_t showCounts = 1;
  uint8_t stonesPerPit = 4;
  int32_t skill = 2;
  int32_t played = 0, wins = 0, ties = 0;
  int32_t highScore = 0, highScoreTotal = 1;
  int32_t largestCapture = 0, captureTotal = 1;
};

MancalaSettings ReadMancalaSettings(const uint8_t *block); // defaults for a null block
void WriteMancalaSettings(const MancalaSettings &s, uint8_t *block);
void WriteMancalaDefaults(uint8_t *block);   // the options only
void CopyMancalaOptions(const uint8_t *from, uint8_t *to); // the options only, as read
void ClearMancalaStatistics(uint8_t *block); // the statistics only
// One more game played, won or tied; a count read at its top stays there.
void CountMancalaGame(MancalaSettings &s, bool won, bool tied);
