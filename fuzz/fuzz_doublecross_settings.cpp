// Double Cross's 60-byte block from the fuzzer: the options read within their ranges with four
// distinct colours, and a block written and read again is unchanged.
#include "doublecross/rules/DblCrossSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[DBLCROSS_SETTINGS_SIZE] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  DblCrossSettings s;
  s.Read(block);
  if (s.skill < 1 || s.skill > 3 || (s.minWordSize != 3 && s.minWordSize != 4) || s.numPlayers < 2 ||
      s.numPlayers > 4 || (s.timeLimit != 0 && s.timeLimit != 30 && s.timeLimit != 45 && s.timeLimit != 60))
    std::abort();
  unsigned seen = 0;
  for (int32_t c : s.colour) {
    if (c < 1 || c > 4)
      std::abort();
    seen |= 1u << c;
  }
  if (seen != 0x1E)
    std::abort();
  uint8_t again[DBLCROSS_SETTINGS_SIZE], twice[DBLCROSS_SETTINGS_SIZE];
  std::memcpy(again, block, sizeof again);
  s.Write(again);
  std::memcpy(twice, again, sizeof twice);
  DblCrossSettings r;
  r.Read(again);
  r.Write(twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  return 0;
}
