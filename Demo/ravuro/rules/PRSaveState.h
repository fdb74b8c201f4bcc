// The room's saved state: five 32-bit signed little-endian values (credits, board 0's
// round, board 1's round, the two match wins). A state is taken only when every value is
// in range: credits and board 0's round not negative (the cheat key adds credits without
// end, and rounds have no last one) and below the largest value, so the round announced
// still counts up; board 1's round 1 (as every save writes it), match wins 0 to 2.
#pragma once
#include <cstdint>

struct PRSaveState {
  static constexpr int kSize = 20;
  static constexpr int32_t kMaxCount = INT32_MAX - 1;
  int32_t credits = 0;
  int32_t round0 = 0;
  int32_t round1 = 1;
  int32_t matchWins[2] = {};
};

bool CheckPRSaveState(const uint8_t *block); // false for a damaged state
// The same for the number of seated players it is restored with: a one-player game has won
// no match rounds, and a match saves board 0's round as 1.
bool CheckPRSaveState(const uint8_t *block, int players);
bool ReadPRSaveState(const uint8_t *block, PRSaveState &state, int players);
bool ReadPRSaveState(const uint8_t *block, PRSaveState &state);
void WritePRSaveState(const PRSaveState &state, uint8_t *block);
