// The handheld programs' stored preference records from the fuzzer: the backgammon record
// and the tile game's, each read and, when it reads, written back unchanged.
#include "Palmgammon/rules/preferences_record.h"
#include "Palmtiles/rules/TilesRecord.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::span<const uint8_t> in(bytes, size);
  gammon::PreferencesRecord gammonRecord;
  if (gammonRecord.Read(in)) {
    gammon::PreferencesRecord again;
    auto written = gammonRecord.Bytes();
    if (!again.Read(written) || !(again == gammonRecord))
      std::abort();
  }
  if (auto tiles = tiles::TilesRecord::Parse(in)) {
    tiles::HoldsSoundGame(*tiles);
    auto written = tiles->Bytes();
    auto again = tiles::TilesRecord::Parse(written);
    if (!again || !(*again == *tiles))
      std::abort();
  }
  return 0;
}
