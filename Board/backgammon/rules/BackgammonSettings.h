// The 44-byte Backgammon settings-and-statistics record of every player file (little-endian):
// options at 0 to 15, statistics at 16 to 43.
#pragma once
#include <cstdint>

namespace backgammon {

constexpr int kSettingsSize = 44;
constexpr int kStatisticsOffset = 16;

struct BackgammonSettings {
  uint8_t colour = 0; // 0: seat 0 brown, seat 1 white; 1 the other way round
  bool useCube = false;
  bool showDestinations = true;
  int32_t autoDoubles = 0; // 0 to 6
  bool mustUseRoll = false, mustRollAgain = false;
  int32_t skill = 2; // 1 beginner to 3 expert
  int32_t netPoints = 0, gamesPlayed = 0, wins = 0, gammons = 0, backgammons = 0, gammoned = 0, backgammoned = 0;

  // From a stored block: a skill outside 1 to 3 counts as 2 and automatic doubles outside
  // 0 to 6 as 0, since tables are indexed by them; a missing block gives the defaults.
  static BackgammonSettings Read(const uint8_t *block);
  // The options alone (offsets 0, 1, 2, 4 to 9 and 12); the reserved bytes are left as they are.
  void WriteOptions(uint8_t *block) const;
  void WriteStatistics(uint8_t *block) const;
};

// The defaults of the options into a block, its statistics untouched; false for no block.
bool SetDefaultOptions(uint8_t *block);
// Zeroes the statistics; false for no block.
bool ClearStatistics(uint8_t *block);
// The options that a saved game carries, read into their ranges and copied into a player's
// block.
bool CopyOptions(uint8_t *target, const uint8_t *source);

// How one finished game counts for one person's seat.
struct GameResult {
  int32_t points; // positive for the winner
  bool gammon, backgammon;
};
void AddGameResult(BackgammonSettings &s, const GameResult &result);

} // namespace backgammon
