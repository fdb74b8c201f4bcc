// The 30 layouts the program carries, in the order of the layout list. The table is
// generated at build time from data/palmtiles/layouts.txt.
#pragma once
#include "common/MJLayoutRecord.h"

#include <cstdint>
#include <span>

namespace tiles {
inline constexpr int kLayoutCount = 30;

// Each record stored up to and including its terminating entry.
extern const std::span<const uint8_t> kBuiltInLayoutBytes[];

// The parsed record of a layout; index 0 to kLayoutCount - 1.
const MJLayoutRecord &BuiltInLayout(int index);
} // namespace tiles
