/*
 * Maps the Memory settings block to a struct and back, with options in the first 16 bytes and
 * statistics after them. The block functions accept null: reading then gives the struct's defaults
 * and writing does nothing. The game counters change only the struct, which the caller must write
 * back.
 */
#include "mahjong/rules/MemoryTilesSettings.h"
#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <cstring>

namespace {
int32_t S32(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
} // namespace

MemoryTilesSettings ReadMemorySettings(const uint8_t *b) {
  MemoryTilesSettings s;
  if (!b)
    return s;
  s.startChoice = GetLE32(b);
  s.tileSet = GetLE32(b + 4);
  s.peek = b[8];
  s.pairsToWin = GetLE16(b + 10);
  s.columns = GetLE16(b + 12);
  s.rows = GetLE16(b + 14);
  s.soloPlayed = S32(b + 16);
  s.soloBest = S32(b + 20);
  s.soloBestRun = S32(b + 24);
  s.soloTotal = S32(b + 28);
  s.challengePlayed = S32(b + 32);
  s.challengeWins = S32(b + 36);
  return s;
}

void WriteMemorySettings(const MemoryTilesSettings &s, uint8_t *b) {
  if (!b)
    return;
  PutLE32(b, s.startChoice);
  PutLE32(b + 4, s.tileSet);
  b[8] = s.peek;
  // Byte 9 lies between the peek flag and the 16-bit fields; the reader ignores it.
  b[9] = 0;
  PutLE16(b + 10, s.pairsToWin);
  PutLE16(b + 12, s.columns);
  PutLE16(b + 14, s.rows);
  // The order here sets the offsets: soloTotal, at index 3, goes to 16 + 4 * 3 = 28, where the
  // reader expects it.
  const int32_t stats[] = {s.soloPlayed, s.soloBest, s.soloBestRun, s.soloTotal, s.challengePlayed, s.challengeWins};
  for (int i = 0; i < 6; ++i)
    PutLE32(b + 16 + 4 * i, static_cast<uint32_t>(stats[i]));
}

void WriteMemoryDefaults(uint8_t *b) {
  if (!b)
    return;
  // Reading first preserves the statistics while the options are replaced.
  MemoryTilesSettings s = ReadMemorySettings(b);
  const MemoryTilesSettings defaults;
  s.startChoice = defaults.startChoice;
  s.tileSet = defaults.tileSet;
  s.peek = defaults.peek;
  s.pairsToWin = defaults.pairsToWin;
  s.columns = defaults.columns;
  s.rows = defaults.rows;
  WriteMemorySettings(s, b);
}

void ClearMemoryStatistics(uint8_t *b) {
  // Starts at 16, so the options stay untouched.
  if (b)
    std::memset(b + 16, 0, kMemoryBlockSize - 16);
}

void CountMemorySoloGame(MemoryTilesSettings &st, int score, int bestRun) {
  CountUp(st.soloPlayed);
  CountUp(st.soloTotal, score);
  // An equal score or run leaves the record as it is.
  if (score > st.soloBest)
    st.soloBest = score;
  if (bestRun > st.soloBestRun)
    st.soloBestRun = bestRun;
}

void CountMemoryChallengeGame(MemoryTilesSettings &st, bool won) {
  CountUp(st.challengePlayed);
  CountUp(st.challengeWins, won);
}
