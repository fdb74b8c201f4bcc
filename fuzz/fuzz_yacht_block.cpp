// A player's Yacht block from the fuzzer: read, written back and read again it gives the
// same fields, with a skill of 1 to 3.
#include "yacht/rules/YachtSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[yacht::kSettingsSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  const yacht::YachtSettings s = yacht::ReadSettings(block);
  if (s.skill < 1 || s.skill > 3)
    std::abort();
  uint8_t again[yacht::kSettingsSize] = {};
  yacht::WriteSettings(s, again);
  const yacht::YachtSettings t = yacht::ReadSettings(again);
  if (t.played != s.played || t.won != s.won || t.high != s.high || t.low != s.low ||
      std::memcmp(&t.average, &s.average, sizeof s.average) != 0)
    std::abort();
  return 0;
}
