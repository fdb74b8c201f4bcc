/*
 * Converts a player's settings-and-statistics block to and from YachtSettings at fixed
 * little-endian offsets that reader and writer must share. A null block reads as the defaults, and
 * writing to one does nothing.
 */
#include "yacht/rules/YachtSettings.h"
#include "common/AverageAsRead.h"
#include "common/LittleEndian.h"

#include <cstring>

namespace yacht {
YachtSettings ReadSettings(const uint8_t *block) {
  YachtSettings s;
  if (!block)
    return s;
  s.skill = int32_t(GetLE32(block));
  if (s.skill < 1 || s.skill > 3)
    s.skill = 2;
  s.played = int32_t(GetLE32(block + 4));
  s.withOpponent = int32_t(GetLE32(block + 8));
  s.won = int32_t(GetLE32(block + 12));
  s.tied = int32_t(GetLE32(block + 16));
  // The average is stored as the bit pattern of a double, low half first; memcpy moves the bits
  // without converting the value.
  const uint64_t bits = uint64_t(GetLE32(block + 24)) | uint64_t(GetLE32(block + 28)) << 32;
  std::memcpy(&s.average, &bits, sizeof bits);
  s.average = AverageAsRead(s.average);
  s.high = int16_t(GetLE16(block + 32));
  s.low = int16_t(GetLE16(block + 34));
  return s;
}

void WriteSettings(const YachtSettings &s, uint8_t *block) {
  if (!block)
    return;
  PutLE32(block, uint32_t(s.skill));
  PutLE32(block + 4, uint32_t(s.played));
  PutLE32(block + 8, uint32_t(s.withOpponent));
  PutLE32(block + 12, uint32_t(s.won));
  PutLE32(block + 16, uint32_t(s.tied));
  uint64_t bits = 0;
  std::memcpy(&bits, &s.average, sizeof bits);
  PutLE32(block + 24, uint32_t(bits));
  PutLE32(block + 28, uint32_t(bits >> 32));
  PutLE16(block + 32, uint16_t(s.high));
  PutLE16(block + 34, uint16_t(s.low));
}

void WriteSkill(int skill, uint8_t *block) {
  if (block)
    PutLE32(block, uint32_t(skill));
}

// Passing through ReadSettings means a stored skill of 7 is copied as 2. The target's statistics
// stay untouched, and a null source leaves the target as it was.
void CopyOptions(const uint8_t *from, uint8_t *to) {
  if (from)
    WriteSkill(ReadSettings(from).skill, to);
}
} // namespace yacht
