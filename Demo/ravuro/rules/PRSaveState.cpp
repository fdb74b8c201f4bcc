#include "Demo/ravuro/rules/PRSaveState.h"
#include "common/LittleEndian.h"

namespace {
int32_t Field(const uint8_t *block, int i) { return int32_t(GetLE32(block + 4 * i)); }
bool Count(int32_t v) { return v >= 0 && v <= PRSaveState::kMaxCount; }
} // namespace

bool CheckPRSaveState(const uint8_t *block) {
  if (!block)
    return false;
  for (int i = 0; i < 2; i++)
    if (!Count(Field(block, i)))
      return false;
  // Every save writes 1 for board 1's round: another value is no state of this room (the
  // first bytes of a Hearts game fall in the ranges of the others).
  if (Field(block, 2) != 1)
    return false;
  for (int i = 3; i < 5; i++)
    if (Field(block, i) < 0 || Field(block, i) > 2)
      return false;
  return true;
}

bool CheckPRSaveState(const uint8_t *block, int players) {
  if (!CheckPRSaveState(block))
    return false;
  if (players >= 2)
    return Field(block, 1) == 1;
  return Field(block, 3) == 0 && Field(block, 4) == 0;
}

bool ReadPRSaveState(const uint8_t *block, PRSaveState &state) {
  if (!CheckPRSaveState(block))
    return false;
  state.credits = Field(block, 0);
  state.round0 = Field(block, 1);
  state.round1 = Field(block, 2);
  state.matchWins[0] = Field(block, 3);
  state.matchWins[1] = Field(block, 4);
  return true;
}

void WritePRSaveState(const PRSaveState &s, uint8_t *block) {
  const int32_t values[5] = {s.credits, s.round0, s.round1, s.matchWins[0], s.matchWins[1]};
  for (int i = 0; i < 5; i++)
    PutLE32(block + 4 * i, uint32_t(values[i]));
}

bool ReadPRSaveState(const uint8_t *block, PRSaveState &state, int players) {
  return CheckPRSaveState(block, players) && ReadPRSaveState(block, state);
}
