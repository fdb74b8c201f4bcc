// Anagrams' 60-byte player block from the fuzzer, through its reader directly: the
// fraction reads as a number within 0 to 1, what is read writes back as it was read, the
// unused bytes stay untouched, and one more game at any counts never overflows them.
#include "Demo/anagrams/rules/AnagramsSettings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
bool Same(const AnagramsSettings &a, const AnagramsSettings &b) {
  return a.solveAutomatically == b.solveAutomatically && a.fraction == b.fraction &&
         a.talkingSkulls == b.talkingSkulls && a.obscureWords == b.obscureWords &&
         std::memcmp(a.gamesPlayed, b.gamesPlayed, sizeof a.gamesPlayed) == 0 &&
         std::memcmp(a.bunches, b.bunches, sizeof a.bunches) == 0 &&
         std::memcmp(a.bestTime, b.bestTime, sizeof a.bestTime) == 0 &&
         std::memcmp(a.completed, b.completed, sizeof a.completed) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[kAnagramsSettingsSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  AnagramsSettings s = AnagramsSettings::Read(block);
  if (!std::isfinite(s.fraction) || s.fraction <= 0 || s.fraction > 1 || s.Difficulty() < 0 || s.Difficulty() > 2)
    std::abort();
  uint8_t again[kAnagramsSettingsSize];
  std::memcpy(again, block, sizeof again);
  s.Write(again);
  if (!Same(AnagramsSettings::Read(again), s) || std::memcmp(again + 1, block + 1, 3) != 0 ||
      std::memcmp(again + 10, block + 10, 2) != 0)
    std::abort();
  for (int d = 0; d < 3; ++d)
    FormatBananaTime(s.bestTime[d]);
  const AnagramsSettings before = s;
  const bool bunch = size > sizeof block && (bytes[sizeof block] & 1);
  const int d = s.Difficulty();
  s.CountGame(d, bunch, !bunch);
  if (s.gamesPlayed[d] < before.gamesPlayed[d] || s.bunches[d] < before.bunches[d] ||
      s.completed[d] < before.completed[d])
    std::abort();
  return 0;
}
