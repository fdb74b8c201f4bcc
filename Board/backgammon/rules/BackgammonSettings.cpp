/*
 * Converts between the stored settings block and BackgammonSettings, and counts finished games
 * into it. Options and statistics are written separately, so changing one group leaves the other
 * as it was in the block.
 */
#include "backgammon/rules/BackgammonSettings.h"

#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <cstring>

namespace backgammon {

namespace {

int32_t GetI32(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
void PutI32(uint8_t *p, int32_t v) { PutLE32(p, static_cast<uint32_t>(v)); }

} // namespace

BackgammonSettings BackgammonSettings::Read(const uint8_t *block) {
  BackgammonSettings s;
  if (!block) return s;
  s.colour = block[0] ? 1 : 0;
  s.useCube = block[1] != 0;
  s.showDestinations = block[2] != 0;
  s.autoDoubles = GetI32(block + 4);
  // A value out of range falls back instead of being clamped: 7 automatic doubles become 0, not 6.
  if (s.autoDoubles < 0 || s.autoDoubles > 6) s.autoDoubles = 0;
  s.mustUseRoll = block[8] != 0;
  s.mustRollAgain = block[9] != 0;
  s.skill = GetI32(block + 12);
  if (s.skill < 1 || s.skill > 3) s.skill = 2;
  // The order is the stored layout, four bytes each, and must match the list in WriteStatistics.
  int32_t *stats[] = {&s.netPoints, &s.gamesPlayed, &s.wins, &s.gammons, &s.backgammons, &s.gammoned, &s.backgammoned};
  for (int i = 0; i < 7; ++i) *stats[i] = GetI32(block + kStatisticsOffset + 4 * i);
  return s;
}

// Bytes 3, 10 and 11 are not touched. The block is not tested for null here, so callers do that
// first.
void BackgammonSettings::WriteOptions(uint8_t *block) const {
  block[0] = colour;
  block[1] = useCube;
  block[2] = showDestinations;
  PutI32(block + 4, autoDoubles);
  block[8] = mustUseRoll;
  block[9] = mustRollAgain;
  PutI32(block + 12, skill);
}

void BackgammonSettings::WriteStatistics(uint8_t *block) const {
  const int32_t stats[] = {netPoints, gamesPlayed, wins, gammons, backgammons, gammoned, backgammoned};
  for (int i = 0; i < 7; ++i) PutI32(block + kStatisticsOffset + 4 * i, stats[i]);
}

bool SetDefaultOptions(uint8_t *block) {
  if (!block) return false;
  BackgammonSettings().WriteOptions(block);
  return true;
}

bool ClearStatistics(uint8_t *block) {
  if (!block) return false;
  std::memset(block + kStatisticsOffset, 0, kSettingsSize - kStatisticsOffset);
  return true;
}

bool CopyOptions(uint8_t *target, const uint8_t *source) {
  if (!target || !source) return false;
  // Going through Read replaces values out of range before they reach the target, whose statistics
  // stay.
  BackgammonSettings::Read(source).WriteOptions(target);
  return true;
}

void AddGameResult(BackgammonSettings &s, const GameResult &result) {
  CountUp(s.netPoints, result.points);
  CountUp(s.gamesPlayed);
  // The sign alone tells winner from loser. A gammon lost with -4 points lowers netPoints by 4,
  // adds a game and no win, and counts under gammoned.
  const bool won = result.points > 0;
  CountUp(s.wins, won);
  // A backgammon counts only as a backgammon.
  if (result.backgammon)
    CountUp(won ? s.backgammons : s.backgammoned);
  else if (result.gammon)
    CountUp(won ? s.gammons : s.gammoned);
}

} // namespace backgammon
