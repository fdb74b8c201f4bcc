// A Backgammon block of a player file or a saved game from the fuzzer: the options read from
// it stay in their ranges, write back to what they read, and copying them into another
// player's block leaves that block's statistics alone.
#include "backgammon/rules/BackgammonSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  using namespace backgammon;
  if (size < static_cast<size_t>(kSettingsSize)) return 0;
  const BackgammonSettings s = BackgammonSettings::Read(bytes);
  if (s.skill < 1 || s.skill > 3 || s.autoDoubles < 0 || s.autoDoubles > 6 || s.colour > 1) std::abort();
  uint8_t block[kSettingsSize] = {};
  std::memset(block + kStatisticsOffset, 0x5A, kSettingsSize - kStatisticsOffset);
  if (!CopyOptions(block, bytes)) std::abort();
  for (int i = kStatisticsOffset; i < kSettingsSize; ++i)
    if (block[i] != 0x5A) std::abort();
  const BackgammonSettings back = BackgammonSettings::Read(block);
  if (back.skill != s.skill || back.autoDoubles != s.autoDoubles || back.useCube != s.useCube ||
      back.showDestinations != s.showDestinations || back.mustUseRoll != s.mustUseRoll ||
      back.mustRollAgain != s.mustRollAgain || back.colour != s.colour)
    std::abort();
  return 0;
}
