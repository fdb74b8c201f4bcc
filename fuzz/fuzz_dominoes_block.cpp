// A Dominoes settings block from the fuzzer: every option is read within its range, and a
// table on the block deals and plays a hand without losing a bone.
#include "DominoesFuzzHost.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  DominoesFuzzHost host;
  std::memcpy(host.block, bytes, size < sizeof host.block ? size : sizeof host.block);
  const DominoesSettings s = ReadDominoesSettings(host.block);
  if (s.skill < 1 || s.skill > 3 || (s.bonesInHand != 5 && s.bonesInHand != 7) ||
      (s.winningScore != 100 && s.winningScore != 200 && s.winningScore != 300) || s.variation < 1 ||
      s.variation > 4 || (s.branchCount != 2 && s.branchCount != 4))
    std::abort();
  if (size > sizeof host.block)
    host.occupied[2] = host.occupied[3] = bytes[sizeof host.block] & 1;
  DominoesTable table(host);
  host.Play(table, 200);
  return 0;
}
