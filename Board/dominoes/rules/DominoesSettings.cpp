/*
 * Converts between DominoesSettings and the little-endian bytes of a player's block. Reading
 * replaces options outside their allowed values, while writing stores the fields as they are
 * given. Options and statistics have separate writers, so defaults or copied options leave the
 * counters alone and a finished match leaves the options alone. A null block is accepted
 * throughout: reading gives the defaults and writing does nothing.
 */
#include "dominoes/rules/DominoesSettings.h"
#include "common/SaturatingAdd.h"

namespace {
// The bytes are joined as unsigned values, so a high top byte is not shifted into a signed sign
// bit.
int32_t Get32(const uint8_t *p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }
int16_t Get16(const uint8_t *p) { return int16_t(p[0] | p[1] << 8); }
void Put32(uint8_t *p, int32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = uint8_t(uint32_t(v) >> (8 * i));
}
void Put16(uint8_t *p, int16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(uint16_t(v) >> 8);
}
} // namespace

DominoesSettings ReadDominoesSettings(const uint8_t *block) {
  DominoesSettings s;
  if (!block)
    return s;
  const DominoesSettings d;
  s.skill = Get32(block);
  if (s.skill < 1 || s.skill > 3)
    s.skill = d.skill;
  s.bonesInHand = Get16(block + 4);
  if (s.bonesInHand != 5 && s.bonesInHand != 7)
    s.bonesInHand = d.bonesInHand;
  s.winningScore = Get16(block + 6);
  if (s.winningScore != 100 && s.winningScore != 200 && s.winningScore != 300)
    s.winningScore = d.winningScore;
  s.startWithHighest = block[8] != 0;
  s.leaveTwo = block[9] != 0;
  s.mustPlay = block[10] != 0;
  s.branchCount = block[11];
  s.variation = Get16(block + 12);
  if (s.variation < dom::kBlock || s.variation > dom::kFives)
    s.variation = d.variation;
  // Comes after the variation check because the fallback depends on a valid variation: 4 for
  // Sebastopol and Fives, 2 for Block and Draw.
  if (s.branchCount != 2 && s.branchCount != 4)
    s.branchCount = s.variation >= dom::kSebastopol ? 4 : 2;
  s.sproutRule = block[14] != 0;
  s.played = Get32(block + 16);
  s.wins = Get32(block + 20);
  s.ties = Get32(block + 24);
  return s;
}

namespace {
// The options, bytes 0 to 14; the statistics that follow are left alone.
void WriteOptions(const DominoesSettings &s, uint8_t *block) {
  Put32(block, s.skill);
  Put16(block + 4, s.bonesInHand);
  Put16(block + 6, s.winningScore);
  block[8] = s.startWithHighest;
  block[9] = s.leaveTwo;
  block[10] = s.mustPlay;
  block[11] = s.branchCount;
  Put16(block + 12, s.variation);
  block[14] = s.sproutRule;
}
} // namespace

void WriteDominoesSettings(const DominoesSettings &s, uint8_t *block) {
  if (!block)
    return;
  WriteOptions(s, block);
  Put32(block + 16, s.played);
  Put32(block + 20, s.wins);
  Put32(block + 24, s.ties);
}

void WriteDominoesDefaults(uint8_t *block) {
  if (block)
    WriteOptions(DominoesSettings{}, block);
}

// Going through the reader means that an option out of range in the source arrives as its default.
void CopyDominoesOptions(const uint8_t *from, uint8_t *to) {
  if (from && to)
    WriteOptions(ReadDominoesSettings(from), to);
}

void WriteDominoesStatistics(const DominoesSettings &s, uint8_t *block) {
  if (!block)
    return;
  Put32(block + 16, s.played);
  Put32(block + 20, s.wins);
  Put32(block + 24, s.ties);
}

// Changes only the struct; the caller has to store it, as CheckMatchOver does with
// WriteDominoesStatistics.
void CountDominoesGame(DominoesSettings &s, bool won, int tiedHands) {
  CountUp(s.played);
  CountUp(s.wins, won);
  CountUp(s.ties, tiedHands);
}
