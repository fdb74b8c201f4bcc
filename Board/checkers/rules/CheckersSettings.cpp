/*
 * Converts between CheckersSettings and its 32-byte block, with the numbers stored lowest byte
 * first. Options fill the block up to offset 19 and the three counters start at 20, so either half
 * can be rewritten while the other stays. Only reading checks ranges; the writers store what they
 * are given, which is why copying options goes through a read first.
 */
#include "checkers/rules/CheckersSettings.h"
#include "common/SaturatingAdd.h"

#include <cstring>

namespace {
// The top byte is widened before its shift: as a plain int, 0x80 << 24 would run into the sign
// bit.
uint32_t U32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
void PutU32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void WriteOptions(const CheckersSettings &s, uint8_t *block) {
  PutU32(block, s.boardType);
  block[4] = s.mustJump;
  block[5] = s.includeFly;
  PutU32(block + 8, static_cast<uint32_t>(s.colour));
  block[12] = s.alternate;
  PutU32(block + 16, s.skill);
}
} // namespace

CheckersSettings ReadCheckersSettings(const uint8_t *block) {
  CheckersSettings s;
  const CheckersSettings defaults;
  s.boardType = U32(block) <= 2 ? U32(block) : defaults.boardType;
  s.mustJump = block[4] != 0;
  s.includeFly = block[5] != 0;
  const int32_t colour = static_cast<int32_t>(U32(block + 8));
  s.colour = colour == 1 || colour == -1 ? colour : defaults.colour;
  s.alternate = block[12] != 0;
  const uint32_t skill = U32(block + 16);
  s.skill = skill <= 3 ? skill : defaults.skill; // 0: loose random play
  s.played = U32(block + 20);
  s.wins = U32(block + 24);
  s.draws = U32(block + 28);
  return s;
}

void WriteCheckersSettings(const CheckersSettings &s, uint8_t *block) {
  // Clears the gaps at 6, 7 and 13 to 15, which no field covers.
  std::memset(block, 0, kCheckersBlockSize);
  WriteOptions(s, block);
  PutU32(block + 20, s.played);
  PutU32(block + 24, s.wins);
  PutU32(block + 28, s.draws);
}

void WriteCheckersDefaults(uint8_t *block) { WriteOptions(CheckersSettings{}, block); }

void CopyCheckersOptions(const uint8_t *from, uint8_t *to) { WriteOptions(ReadCheckersSettings(from), to); }

void ClearCheckersStatistics(uint8_t *block) { std::memset(block + 20, 0, 12); }

void CountCheckersGame(CheckersSettings &s, bool won, bool drawn) {
  CountUp(s.played);
  CountUp(s.draws, drawn);
  // A game flagged both won and drawn counts as a draw only.
  CountUp(s.wins, won && !drawn);
}
