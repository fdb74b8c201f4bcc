// Dedudu Rudoz' settings-and-statistics block from the fuzzer: the block is written and read
// again unchanged, and a round is dealt and counted under the options read.
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MemoryTilesSettings.h"

#include <cstdlib>
#include <cstring>

namespace {
uint8_t gBlock[kMemoryBlockSize];
const uint8_t *Block() { return gBlock; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::memset(gBlock, 0, sizeof gBlock);
  std::memcpy(gBlock, bytes, size < sizeof gBlock ? size : sizeof gBlock);
  const MemoryTilesSettings s = ReadMemorySettings(gBlock);
  uint8_t again[kMemoryBlockSize], twice[kMemoryBlockSize];
  WriteMemorySettings(s, again);
  WriteMemorySettings(ReadMemorySettings(again), twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  MJMemoryHooks hooks;
  hooks.settings = Block;
  MJMemoryState::SetHooks(hooks);
  MJMemoryState state;
  state.NewGame();
  state.NewRound();
  (void)state.CountTilesLeft();
  (void)state.IsGameOver();
  MJMemoryPoint first, second;
  state.GetSelectedTiles(first, second);
  return 0;
}
