// The free-tile rule and the searches built on it; they only read the record.
#pragma once
#include "Palmtiles/rules/TilesRecord.h"

namespace tiles {
inline constexpr int kNoTile = -1;
inline constexpr int kTilePictureWidth = 17;
inline constexpr int kTilePictureHeight = 25;

// The first slot on the board at that place, searched within the level's slots.
int FindTileAt(const TilesRecord &record, int level, int row, int column);
// On the board, not covered from above, and with at least one side open.
bool IsTileFree(const TilesRecord &record, int slot);
// The highest slot below limit (limit < 0: tileCount) that is free and matches the tile.
int FindPartner(const TilesRecord &record, int slot, int limit);
bool AnyMoveLeft(const TilesRecord &record);
// The topmost tile on the board whose picture holds the point.
int FindTappedTile(const TilesRecord &record, int x, int y);
} // namespace tiles
