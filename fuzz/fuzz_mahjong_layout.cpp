// A Mahjong layout file from the fuzzer: the listing's head test, the whole-record read and
// the expansion into tile places, which must stay on the grid and within 144 tiles.
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongRules.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const std::span<const uint8_t> input(bytes, size);
  std::string name;
  bool user = false;
  if (MahjongLayoutStore::ReadListingHead(input.first(std::min<size_t>(size, 22)), name, user) && name.size() > 16)
    std::abort();
  MJLayoutBuffer buffer{};
  if (MahjongLayoutStore::TakeLayout(input, buffer) == 0) {
    // A short file reads as nothing; its bytes still decode as a zero-padded record.
    std::copy_n(bytes, std::min(size, buffer.size()), buffer.begin());
  }
  MJMahjongState state;
  const int counted = MahjongLayoutStore::CountLayoutTiles(state, buffer);
  MahjongLayoutStore::DecodeLayout(state, buffer, true);
  if (counted != state.CountTilesInLayout() || counted > MAHJONG_MAXTILES)
    std::abort();
  for (int i = 0; i < counted; ++i) {
    const MJTileRecord &t = state.GetTileRecord(i);
    if (t.x < 0 || t.x > 30 || t.y < 0 || t.y > 16 || t.z < 0 || t.z > 6 || t.state != 0)
      std::abort();
  }
  MahjongRules::AssignFaces(state, counted);
  MahjongRules::CountAvailableMatches(state);
  uint8_t blob[kMahjongSaveSize];
  state.Save(blob);
  if (!MJMahjongState::IsValidBlob(std::span<const uint8_t>(blob, sizeof blob)))
    std::abort();
  return 0;
}
