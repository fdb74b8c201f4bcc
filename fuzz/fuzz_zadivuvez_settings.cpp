// Zadi Vuvez's 140-byte settings-and-statistics block from the fuzzer: score cards read
// within 1..3, texts terminated, and a block written and read again is unchanged.
#include "words/zadivuvez/WYachtSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[WYACHT_SETTINGS_SIZE] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  WYachtSettings s;
  s.Read(block);
  for (int seat = 0; seat < 4; ++seat)
    if (s.scoreCard[seat] < 1 || s.scoreCard[seat] > 3 || s.ScoreCard(seat) != s.scoreCard[seat])
      std::abort();
  for (auto &w : s.longWords)
    if (std::strlen(w) > 10)
      std::abort();
  for (int level = 0; level < 3; ++level)
    (void)s.AverageScore(level);
  uint8_t again[WYACHT_SETTINGS_SIZE], twice[WYACHT_SETTINGS_SIZE];
  std::memcpy(again, block, sizeof again);
  s.Write(again);
  std::memcpy(twice, again, sizeof twice);
  WYachtSettings r;
  r.Read(again);
  r.Write(twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  return 0;
}
