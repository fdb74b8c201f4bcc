// Ravuro Zuziv's 44-byte player block and 20-byte saved state from the fuzzer: options read
// from the block stay in range and write back to what they read; a state is taken only
// when every value is in range, and what is taken writes back unchanged.
#include "Demo/ravuro/rules/PRSaveState.h"
#include "Demo/ravuro/rules/PRSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size >= size_t(PRSettings::kSize)) {
    const PRSettings s = ReadPRSettings(bytes);
    if (s.matchLength < 0 || s.matchLength > 1 || s.startRound < 0 || s.startRound > 2 || s.controls1 < 0 ||
        s.controls1 > 2 || s.controls2 < 0 || s.controls2 > 2 || s.pieceStyle < 0 || s.pieceStyle > 1 ||
        s.boardStyle < 0 || s.boardStyle > 1)
      std::abort();
    uint8_t block[PRSettings::kSize];
    WritePRSettings(s, block);
    const PRSettings back = ReadPRSettings(block);
    if (std::memcmp(&back, &s, sizeof s) != 0)
      std::abort();
  }
  if (size >= size_t(PRSaveState::kSize)) {
    PRSaveState state;
    const bool ok = ReadPRSaveState(bytes, state);
    if (ok != CheckPRSaveState(bytes))
      std::abort();
    if (ok) {
      if (state.credits < 0 || state.credits > PRSaveState::kMaxCount || state.matchWins[0] > 2 || state.matchWins[1] > 2)
        std::abort();
      uint8_t block[PRSaveState::kSize];
      WritePRSaveState(state, block);
      if (std::memcmp(block, bytes, sizeof block) != 0)
        std::abort();
    }
  }
  return 0;
}
