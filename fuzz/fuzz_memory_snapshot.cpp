// A saved Dedudu Rudoz game from the fuzzer: the blob check, and on a blob it accepts, the
// round trip and the rules on its cells.
#include "mahjong/rules/MJMemoryState.h"

#include <cstdlib>
#include <cstring>
#include <span>

// The input is laid over a saved deal, so the checks past the first fields are reached too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t size) {
  static uint8_t dealt[kMemorySaveSize];
  static bool made = false;
  if (!made) {
    MJMemoryState deal;
    deal.NewRound();
    deal.Save(dealt);
    made = true;
  }
  uint8_t bytes[kMemorySaveSize];
  std::memcpy(bytes, dealt, sizeof bytes);
  for (size_t i = 0; i < size; ++i)
    bytes[(i * 5) % kMemorySaveSize] ^= input[i];
  MJMemoryState state;
  if (!state.Load(std::span<const uint8_t>(bytes, size > 1 && input[0] == 0 ? size % kMemorySaveSize : sizeof bytes)))
    return 0;
  uint8_t again[kMemorySaveSize];
  state.Save(again);
  // Everything but the padding bytes 15, 18 and 19.
  if (std::memcmp(again, bytes, 15) != 0 || std::memcmp(again + 16, bytes + 16, 2) != 0 ||
      std::memcmp(again + 20, bytes + 20, kMemorySaveSize - 20) != 0)
    std::abort();
  MJMemoryPoint first, second;
  state.GetSelectedTiles(first, second);
  (void)state.IsMatch();
  (void)state.CountTilesLeft();
  (void)state.IsGameOver();
  return 0;
}
