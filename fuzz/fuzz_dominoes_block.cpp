// A Dominoes settings block from the fuzzer: every option is read within its range, what
// was read is written and read again unchanged, and the writers of the options and of the
// statistics each leave the rest of the block as it was. (The table under these options
// plays in fuzz_dominoes_record and the match tests.)
#include "dominoes/rules/DominoesSettings.h"

#include <cstdlib>
#include <cstring>

namespace {
bool Same(const DominoesSettings &a, const DominoesSettings &b) {
  return a.skill == b.skill && a.bonesInHand == b.bonesInHand && a.winningScore == b.winningScore &&
         a.startWithHighest == b.startWithHighest && a.leaveTwo == b.leaveTwo && a.mustPlay == b.mustPlay &&
         a.branchCount == b.branchCount && a.variation == b.variation && a.sproutRule == b.sproutRule &&
         a.played == b.played && a.wins == b.wins && a.ties == b.ties;
}

bool SameBytes(const uint8_t *a, const uint8_t *b, int from, int to) {
  return std::memcmp(a + from, b + from, size_t(to - from)) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[dom::kBlockSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  const DominoesSettings s = ReadDominoesSettings(block);
  if (s.skill < 1 || s.skill > 3 || (s.bonesInHand != 5 && s.bonesInHand != 7) ||
      (s.winningScore != 100 && s.winningScore != 200 && s.winningScore != 300) || s.variation < 1 ||
      s.variation > 4 || (s.branchCount != 2 && s.branchCount != 4))
    std::abort();
  uint8_t written[dom::kBlockSize];
  std::memcpy(written, block, sizeof written);
  WriteDominoesSettings(s, written);
  if (!Same(ReadDominoesSettings(written), s) || written[15] != block[15])
    std::abort();
  uint8_t defaults[dom::kBlockSize];
  std::memcpy(defaults, block, sizeof defaults);
  WriteDominoesDefaults(defaults);
  DominoesSettings expected; // the default options beside the block's statistics
  expected.played = s.played;
  expected.wins = s.wins;
  expected.ties = s.ties;
  if (!Same(ReadDominoesSettings(defaults), expected) || !SameBytes(defaults, block, 15, dom::kBlockSize))
    std::abort();
  uint8_t statistics[dom::kBlockSize];
  std::memcpy(statistics, block, sizeof statistics);
  WriteDominoesStatistics(s, statistics);
  if (!SameBytes(statistics, block, 0, dom::kBlockSize))
    std::abort();
  return 0;
}
