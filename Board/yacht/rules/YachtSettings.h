// Yacht's 40-byte settings-and-statistics block of a player file.
#pragma once
#include <cstdint>

namespace yacht {
constexpr int kSettingsSize = 40;

struct YachtSettings {
  int32_t skill = 2;
  int32_t played = 0, withOpponent = 0, won = 0, tied = 0;
  double average = 0;
  int16_t high = 0, low = 0;
};

// A skill outside 1 to 3 reads as 2.
YachtSettings ReadSettings(const uint8_t *block);
// Writes every field but the reserved bytes 20..23 and 36..39.
void WriteSettings(const YachtSettings &settings, uint8_t *block);
void WriteSkill(int skill, uint8_t *block);
void CopyOptions(const uint8_t *from, uint8_t *to); // the skill, as read
} // namespace yacht
