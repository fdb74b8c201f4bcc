/*
 * Stores option integers byte by byte, lowest first, whatever the machine's own byte order.
 */
#include "Demo/hearts/rules/HeartsOptions.h"

#include <cstring>

int32_t ReadOptionInt(const uint8_t *b, int at) {
  // The top byte is widened to unsigned first, since shifting 128 or more by 24 would overflow an
  // int.
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

void WriteOptionInt(uint8_t *b, int at, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; i++)
    b[at + i] = (v >> (8 * i)) & 0xFF;
}

void WriteDefaultHeartsOptions(uint8_t *b) {
  std::memset(b, 0, kHeartsOptionsSize);
  b[kQueenBreaksHeartsAt] = 1;
  b[kTwoOfClubsLeadsAt] = 1;
  WriteOptionInt(b, kPassModeAt, 1);
  b[kAutoFinishAt] = 1;
  WriteOptionInt(b, kSkillLevelAt, 2);
}
