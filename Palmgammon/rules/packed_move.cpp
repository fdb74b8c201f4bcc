/*
 * Packs a move into 32 bits and back, with five bits for each board index, two for each uses count
 * and one for each die flag. Both functions must keep the same shifts.
 */
#include "Palmgammon/rules/packed_move.h"

namespace gammon {

int Move::HitsRecorded() const {
  int n = 0;
  for (uint8_t p : hitsOnWay) n += p != 0;
  return n;
}

uint32_t PackMove(const Move &m) {
  // 24 to 18 with the first die, one use of the second left, gives 0x5258.
  uint32_t low = (m.from & 31u) | (m.to & 31u) << 5 | (m.usesLeft[0] & 3u) << 10 |
                 (m.usesLeft[1] & 3u) << 12 | uint32_t(m.usesDie[0]) << 14 | uint32_t(m.usesDie[1]) << 15;
  uint32_t high = (m.hitsOnWay[0] & 31u) | (m.hitsOnWay[1] & 31u) << 5 | (m.hitsOnWay[2] & 31u) << 10;
  return low | high << 16;
}

Move UnpackMove(uint32_t packed) {
  Move m;
  m.from = packed & 31;
  m.to = (packed >> 5) & 31;
  m.usesLeft = {uint8_t((packed >> 10) & 3), uint8_t((packed >> 12) & 3)};
  m.usesDie = {((packed >> 14) & 1) != 0, ((packed >> 15) & 1) != 0};
  m.hitsOnWay = {uint8_t((packed >> 16) & 31), uint8_t((packed >> 21) & 31), uint8_t((packed >> 26) & 31)};
  return m;
}

} // namespace gammon
