#include "Palmtiles/rules/BuiltInLayouts.h"

#include <array>
#include <cstdlib>

namespace tiles {
const MJLayoutRecord &BuiltInLayout(int index) {
  static const std::array<MJLayoutRecord, kLayoutCount> parsed = [] {
    std::array<MJLayoutRecord, kLayoutCount> out;
    for (int i = 0; i < kLayoutCount; ++i) {
      auto record = MJLayoutRecord::Parse(kBuiltInLayoutBytes[i]);
      if (!record) // the generator wrote it: only a broken build gets here
        std::abort();
      out[i] = std::move(*record);
    }
    return out;
  }();
  return parsed.at(static_cast<std::size_t>(index));
}
} // namespace tiles
