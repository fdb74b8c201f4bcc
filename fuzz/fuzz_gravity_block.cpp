// Reroror Ezoza's settings-and-statistics block from the fuzzer: the options are read within
// their ranges and a deal is played a few moves under them.
#include "mahjong/rules/MJGravityState.h"

#include <cstdlib>
#include <cstring>

namespace {
uint8_t gBlock[kGravityBlockSize];
uint8_t *Block() { return gBlock; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::memset(gBlock, 0, sizeof gBlock);
  std::memcpy(gBlock, bytes, size < sizeof gBlock ? size : sizeof gBlock);
  MJGravityState::SetSettingsSource(Block);
  const int colors = MJGravityState::GetNumColors(), minimum = MJGravityState::GetMinimumTiles();
  if (colors < 3 || colors > 5 || minimum < 2 || minimum > 4)
    std::abort();
  MJGravityState state;
  state.NewBoard(false);
  if (state.CountColorsOnBoard() > colors)
    std::abort();
  state.SetMode(kGravityLook);
  state.AnyMovesLeft();
  state.SetMode(kGravityWait);
  for (int x = 0; x < MJ_GRAVITY_TILECOLS; x += 5) {
    state.RemoveGroup(x, MJ_GRAVITY_TILEROWS - 1, true);
    while (int n = state.CollectFallingTiles())
      for (int i = 0; i < n; ++i)
        state.MoveTileDown(state.GetListedTile(i).x, state.GetListedTile(i).y, 1);
    state.AddScore(0);
  }
  return 0;
}
