// A Veriru block of a player file or a saved game from the fuzzer: the options read from it
// stay in their ranges and write back to what they read, and writing them leaves the
// statistics alone.
#include "words/rules/VeriruSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < size_t(veriru::kSettingsSize))
    return 0;
  const VeriruSettings s = ReadVeriruSettings(bytes);
  if (s.turnSeconds < 30 || s.turnSeconds > 240 || s.skillLevel < 1 || s.skillLevel > 3 ||
      (s.winningScore != -1 && (s.winningScore < 15 || s.winningScore > 500)))
    std::abort();
  uint8_t block[veriru::kSettingsSize];
  std::memset(block, 0x5A, sizeof block);
  WriteVeriruOptions(s, block);
  for (int i = 16; i < veriru::kSettingsSize; ++i)
    if (block[i] != 0x5A)
      std::abort();
  const VeriruSettings back = ReadVeriruSettings(block);
  if (back.turnSeconds != s.turnSeconds || back.winningScore != s.winningScore || back.noEndingS != s.noEndingS ||
      back.endOnClearedBoard != s.endOnClearedBoard || back.skillLevel != s.skillLevel)
    std::abort();
  return 0;
}
