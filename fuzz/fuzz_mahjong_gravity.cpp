// A saved Reroror Ezoza game from the fuzzer: the blob check, and on a blob it accepts, the
// round trip and the rules on its position.
#include "mahjong/rules/MJGravityState.h"

#include <cstdlib>
#include <cstring>
#include <span>

// The input is laid over a saved deal, so the checks past the boards are reached too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t size) {
  static uint8_t dealt[kGravitySaveSize];
  static bool made = false;
  if (!made) {
    MJGravityState deal;
    deal.NewBoard(false);
    deal.WriteBlob(dealt);
    made = true;
  }
  uint8_t bytes[kGravitySaveSize];
  std::memcpy(bytes, dealt, sizeof bytes);
  for (size_t i = 0; i < size; ++i)
    bytes[(i * 7) % kGravitySaveSize] ^= input[i];
  MJGravityState state;
  if (!state.ReadBlob(std::span<const uint8_t>(bytes, size > 1 && input[0] == 0 ? size % kGravitySaveSize : sizeof bytes)))
    return 0;
  uint8_t again[kGravitySaveSize];
  state.WriteBlob(again);
  if (again[0] != bytes[0] || std::memcmp(again + 2, bytes + 2, kGravitySaveSize - 2) != 0)
    std::abort();
  state.SetMode(kGravityLook);
  state.AnyMovesLeft();
  state.CheckColorCleared();
  if (state.GetNumTilesOnBoard()) {
    state.SetMode(kGravityWait);
    state.RemoveGroup(0, MJ_GRAVITY_TILEROWS - 1, true);
    while (int n = state.CollectFallingTiles())
      for (int i = 0; i < n; ++i)
        state.MoveTileDown(state.GetListedTile(i).x, state.GetListedTile(i).y, 1);
    state.AddScore(0);
  }
  state.Undo();
  return 0;
}
