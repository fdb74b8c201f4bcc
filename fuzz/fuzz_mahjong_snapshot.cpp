// A saved Var Urar Ezuze game from the fuzzer: the blob check, and on a blob it accepts, the
// round trip and the rules on its position.
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongRules.h"

#include <cstdlib>
#include <cstring>
#include <span>

// The input is laid over a saved deal, so the checks past the first fields are reached too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t size) {
  static uint8_t dealt[kMahjongSaveSize];
  static bool made = false;
  if (!made) {
    MJMahjongState deal;
    MahjongRules::DealLayout(deal);
    deal.Save(dealt);
    made = true;
  }
  uint8_t bytes[kMahjongSaveSize];
  std::memcpy(bytes, dealt, sizeof bytes);
  for (size_t i = 0; i < size; ++i)
    bytes[(i * 7) % kMahjongSaveSize] ^= input[i];
  MJMahjongState state;
  if (!state.Load(std::span<const uint8_t>(bytes, size > 1 && input[0] == 0 ? size % kMahjongSaveSize : sizeof bytes)))
    return 0;
  uint8_t again[kMahjongSaveSize];
  state.Save(again);
  // Everything but the padding after the fresh flag and the edit path's bytes past its end.
  if (again[0] != bytes[0] || std::memcmp(again + 4, bytes + 4, 24) != 0 ||
      std::memcmp(again + 288, bytes + 288, kMahjongSaveSize - 288) != 0)
    std::abort();
  MahjongRules::CountAvailableMatches(state);
  MahjongRules::UndoPair(state);
  MahjongRules::ReshuffleRemaining(state);
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    MahjongRules::IsTileFree(state, i);
  return 0;
}
