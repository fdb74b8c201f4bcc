/*
 * Reads and edits the raw block in place, its numbers stored lowest byte first. Options and
 * statistics are written by separate functions, so resetting one leaves the other alone.
 */
#include "rummysquares/rules/RumSettings.h"
#include "common/SaturatingAdd.h"

#include <cstring>

namespace {
// The top byte is cast first, as 128 or more shifted by 24 would not fit a signed int.
uint32_t Get32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
void Put32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(v >> (8 * i));
}
} // namespace

RumSettings ReadRumSettings(const uint8_t *block) {
  RumSettings s;
  if (!block)
    return s;
  s.skill = block[0] >= 1 && block[0] <= 3 ? block[0] : 2;
  s.played = Get32(block + 16);
  s.wins = Get32(block + 20);
  return s;
}

void WriteRumDefaults(uint8_t *block) {
  block[0] = 2;
  block[1] = 2;
  block[2] = 2;
  block[3] = 0;
  Put32(block + 4, 500);
  block[8] = 0;
  Put32(block + 12, 60);
}

void CopyRumOptions(const uint8_t *from, uint8_t *to) {
  std::memcpy(to, from, 8);
  // Replaces the byte just copied, so a skill of 7 arrives as 2.
  to[0] = ReadRumSettings(from).skill;
  to[8] = from[8];
  std::memcpy(to + 12, from + 12, 4);
}

void ClearRumStatistics(uint8_t *block) {
  Put32(block + 16, 0);
  Put32(block + 20, 0);
}

void SetRumSkill(uint8_t *block, int skill) { block[0] = static_cast<uint8_t>(skill >= 1 && skill <= 3 ? skill : 2); }

void AddRumResult(uint8_t *block, bool won) {
  Put32(block + 16, SaturatingAdd(Get32(block + 16), 1));
  // A loss adds 0 here, though the game still counts as played.
  Put32(block + 20, SaturatingAdd(Get32(block + 20), won));
}
