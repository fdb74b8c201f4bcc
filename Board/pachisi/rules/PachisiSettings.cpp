/*
 * Reads and writes the Pachisi part of a player block, with options in bytes 0 to 11 and
 * statistics from byte 12. The two writers touch separate ranges, so saving one leaves the other
 * as it was.
 */
#include "pachisi/rules/PachisiSettings.h"
#include "common/SaturatingAdd.h"
#include "common/LittleEndian.h"

PachisiSettings ReadPachisiSettings(const uint8_t *block) {
  PachisiSettings s;
  if (!block)
    return s;
  const int32_t skill = int32_t(GetLE32(block));
  if (skill >= 1 && skill <= 3)
    s.skill = skill;
  if (block[4] <= 1)
    s.threeDoublesRule = block[4] == 1;
  const int32_t colour = int32_t(GetLE32(block + 8));
  if (colour >= 0 && colour <= 3)
    s.colour = colour;
  s.played = GetLE32(block + 12);
  s.wins = GetLE32(block + 16);
  return s;
}

void WritePachisiOptions(const PachisiSettings &s, uint8_t *block) {
  if (!block)
    return;
  PutLE32(block, uint32_t(s.skill));
  block[4] = s.threeDoublesRule ? 1 : 0;
  block[5] = block[6] = block[7] = 0;
  PutLE32(block + 8, uint32_t(s.colour));
}

// Going through the reader cleans the options on the way: a stored skill of 7 is written as 2. A
// null source writes the defaults.
void CopyPachisiOptions(const uint8_t *from, uint8_t *to) { WritePachisiOptions(ReadPachisiSettings(from), to); }

void WritePachisiStatistics(const PachisiSettings &s, uint8_t *block) {
  if (!block)
    return;
  PutLE32(block + 12, s.played);
  PutLE32(block + 16, s.wins);
}

void CountPachisiGame(PachisiSettings &settings, bool won) {
  CountUp(settings.played);
  CountUp(settings.wins, won);
}
