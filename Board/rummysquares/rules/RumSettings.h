// The 28-byte settings-and-statistics block of Rummy Squares in a player's file.
#pragma once
#include <cstdint>

struct RumSettings {
  uint8_t skill = 2; // 1..3; any other byte reads as 2
  uint32_t played = 0;
  uint32_t wins = 0;
};

RumSettings ReadRumSettings(const uint8_t *block);
void WriteRumDefaults(uint8_t *block);           // the option fields only
// Offsets 0..7, 8 and 12..15; the skill as read, the other bytes, which nothing reads, as
// they stand.
void CopyRumOptions(const uint8_t *from, uint8_t *to);
void ClearRumStatistics(uint8_t *block);
void SetRumSkill(uint8_t *block, int skill);
void AddRumResult(uint8_t *block, bool won);
