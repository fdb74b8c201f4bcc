/*
 * Converts a player's Mancala block between raw bytes and a settings struct. Reading starts from
 * the struct's defaults and takes an option only when it is in range, then holds each record
 * within its total. The partial writers touch either the options or the statistics, so one group
 * can be reset or copied without disturbing the other.
 */
#include "mancala/rules/MancalaSettings.h"
#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <initializer_list>

namespace {
int32_t Get(const uint8_t *block, int offset) { return static_cast<int32_t>(GetLE32(block + offset)); }
void Put(uint8_t *block, int offset, int32_t value) { PutLE32(block + offset, static_cast<uint32_t>(value)); }
} // namespace

MancalaSettings ReadMancalaSettings(const uint8_t *block) {
  MancalaSettings s;
  if (!block)
    return s;
  if (block[0] <= 2)
    s.startingPlayer = block[0];
  if (block[1] <= 1)
    s.showCounts = block[1];
  if (block[2] >= 3 && block[2] <= 6)
    s.stonesPerPit = block[2];
  if (block[4] >= 1 && block[4] <= 3) // the game reads the field's low byte
    s.skill = block[4];
  s.played = Get(block, 8);
  s.wins = Get(block, 12);
  s.ties = Get(block, 16);
  s.highScore = Get(block, 20);
  // The totals are divisors when records are compared, so zero or less reads as 1.
  s.highScoreTotal = Get(block, 24) > 0 ? Get(block, 24) : 1;
  s.largestCapture = Get(block, 28);
  s.captureTotal = Get(block, 32) > 0 ? Get(block, 32) : 1;
  // A damaged block: no part above its whole (wins and ties of the games played, a score of
  // its game's stones), none below nothing.
  if (s.played >= 0) {
    // std::clamp needs a low bound not above its high one, hence the check on played first.
    s.wins = std::clamp(s.wins, 0, s.played);
    s.ties = std::clamp(s.ties, 0, s.played);
  }
  // The total is already at least 1 here, so the bounds are valid: 60 of 48 reads as 48.
  s.highScore = std::clamp(s.highScore, 0, s.highScoreTotal);
  s.largestCapture = std::clamp(s.largestCapture, 0, s.captureTotal);
  return s;
}

void WriteMancalaSettings(const MancalaSettings &s, uint8_t *block) {
  if (!block)
    return;
  block[0] = s.startingPlayer;
  block[1] = s.showCounts;
  block[2] = s.stonesPerPit;
  block[3] = 0;
  Put(block, 4, s.skill);
  Put(block, 8, s.played);
  Put(block, 12, s.wins);
  Put(block, 16, s.ties);
  Put(block, 20, s.highScore);
  Put(block, 24, s.highScoreTotal);
  Put(block, 28, s.largestCapture);
  Put(block, 32, s.captureTotal);
}

namespace {
void WriteOptions(const MancalaSettings &s, uint8_t *block) {
  block[0] = s.startingPlayer;
  block[1] = s.showCounts;
  block[2] = s.stonesPerPit;
  Put(block, 4, s.skill);
}
} // namespace

void WriteMancalaDefaults(uint8_t *block) {
  if (block)
    WriteOptions(MancalaSettings{}, block);
}

// Going through the reader turns an out-of-range option into its default instead of copying it.
void CopyMancalaOptions(const uint8_t *from, uint8_t *to) {
  if (from && to)
    WriteOptions(ReadMancalaSettings(from), to);
}

void ClearMancalaStatistics(uint8_t *block) {
  if (!block)
    return;
  // Offsets 24 and 32 are left out because those totals must be 1, not 0.
  for (int offset : {8, 12, 16, 20, 28})
    Put(block, offset, 0);
  Put(block, 24, 1);
  Put(block, 32, 1);
}

void CountMancalaGame(MancalaSettings &s, bool won, bool tied) {
  CountUp(s.played);
  CountUp(s.wins, won);
  CountUp(s.ties, tied);
}
