// A saved Rummy Squares record and a settings block from the fuzzer: the record check, and
// on a record it accepts, the computer's play for the seat to move at every skill.
#include "rummysquares/rules/RumAI.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumRecords.h"
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumState.h"

#include <cstdlib>
#include <cstring>

namespace {
int gPlayers = 4;
int Players() { return gPlayers; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size >= RUM_SETTINGS_SIZE) {
    const RumSettings s = ReadRumSettings(bytes);
    if (s.skill < 1 || s.skill > 3)
      std::abort();
  }
  gPlayers = 2 + static_cast<int>(size % 3);
  RumHost::Hooks hooks;
  hooks.numPlayers = Players;
  RumHost::Set(hooks);
  static RumState *state = [] {
    auto *s = new RumState;
    s->Setup();
    return s;
  }();
  RumStateRecord record;
  if (!CheckRumRecord(bytes, size, gPlayers, &record))
    return 0;
  state->record = record;
  state->LoadBoard();
  if (!state->GetBoard().IsValid())
    std::abort();
  RumAI ai(*state);
  for (int skill = 1; skill <= 3; ++skill) {
    RumState::SetSkillSetting(skill);
    if (ai.Play() && !ai.GetBoard().IsValid())
      std::abort();
    state->record = record;
  }
  return 0;
}
