// Var Urar Ezuze's settings-and-statistics block from the fuzzer: the layout name is always
// terminated, the turn's seconds are one of the four choices, the block is written and read
// again unchanged, and a deal of the built-in layout and its rules run under the options
// read. (Finding the named layout among the files is fuzz_mahjong_layout's.)
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjong/rules/MahjongTilesSettings.h"

#include <cstdlib>
#include <cstring>

namespace {
uint8_t gBlock[kMahjongBlockSize];
uint8_t *Block() { return gBlock; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::memset(gBlock, 0, sizeof gBlock);
  std::memcpy(gBlock, bytes, size < sizeof gBlock ? size : sizeof gBlock);
  const MahjongTilesSettings s = ReadMahjongSettings(gBlock);
  if (strnlen(s.layoutName, sizeof s.layoutName) > kMahjongLayoutNameChars)
    std::abort();
  const int seconds = MahjongTurnSeconds(s);
  if (seconds != 15 && seconds != 30 && seconds != 45 && seconds != 60)
    std::abort();
  uint8_t again[kMahjongBlockSize], twice[kMahjongBlockSize];
  std::memcpy(again, gBlock, sizeof again);
  WriteMahjongSettings(s, again);
  std::memcpy(twice, again, sizeof twice);
  WriteMahjongSettings(ReadMahjongSettings(again), twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  MahjongHost::SetSettingsBlock(Block);
  static const MJLayoutBuffer classic = MahjongLayoutStore::BuiltInClassic();
  MJMahjongState state;
  MahjongRules::DealLayout(state, classic);
  if (state.GetTileSet() < 0 || state.GetTileSet() > 1)
    std::abort();
  (void)state.GetTurnSeconds();
  (void)state.GetFaceDown();
  MahjongRules::CountAvailableMatches(state);
  return 0;
}
