// Reversi's settings-and-statistics block from the fuzzer: the options are read within their
// ranges, the block is written and read again unchanged, and the computer plays at the skill read.
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiRecords.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[kReversiBlockSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  const ReversiSettings s = ReadReversiSettings(block);
  if (s.boardType < 0 || s.boardType > 1 || s.firstColour > 1 || s.alternate > 1 || s.skill < 1 || s.skill > 3)
    std::abort();
  uint8_t again[kReversiBlockSize], twice[kReversiBlockSize];
  WriteReversiSettings(s, again);
  WriteReversiSettings(ReadReversiSettings(again), twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  const ReversiRules rules(1);
  ReversiPosition start;
  rules.Replay(nullptr, 0, start);
  static auto ai = std::make_unique<ReversiAI>();
  ai->Prepare(rules, start, 0, s.skill);
  ai->Search();
  if (!rules.IsLegalMove(start, ai->BestX(), ai->BestY()))
    std::abort();
  return 0;
}
