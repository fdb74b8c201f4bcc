// The deal: a shuffled set of faces laid onto a built-in layout, with every tile's place
// on the 240-pixel-wide screen.
#pragma once
#include "common/MJLayoutRecord.h"
#include "Palmtiles/rules/TilesRecord.h"

#include <span>

class Random;

namespace tiles {
// Deals the layout of record.layoutIndex into the record: tileCount, topLevel,
// levelStart, layoutOffsetX and the first tileCount tile slots.
void DealLayout(TilesRecord &record, Random &random);

// Lays the given faces (one per tile, in entry order) onto the layout and centres it;
// the geometry does not depend on the faces.
void LayTiles(TilesRecord &record, const MJLayoutRecord &layout, std::span<const uint8_t> faces);
} // namespace tiles
