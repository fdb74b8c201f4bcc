/*
 * Decides which tiles can be taken and finds pairs among them. All searches rest on the slot
 * order: levels lie one after another from the ground up, with levelStart marking where each
 * begins. Scanning from the highest slot down therefore meets upper tiles first.
 */
#include "Palmtiles/rules/TileRules.h"

namespace tiles {
namespace {
constexpr int kLastRow = 17;
constexpr int kLastColumn = 30;

// The rows a tile of row r can touch: r-1, r and r+1, within the board.
template <typename F> bool AnyNeighbourRow(int row, F &&f) {
  for (int r = row > 0 ? row - 1 : row; r <= (row < kLastRow ? row + 1 : row); ++r)
    if (f(r))
      return true;
  return false;
}

bool TileNear(const TilesRecord &record, int level, int row, int column) {
  return AnyNeighbourRow(row, [&](int r) { return FindTileAt(record, level, r, column) != kNoTile; });
}
} // namespace

int FindTileAt(const TilesRecord &record, int level, int row, int column) {
  // The top level has no following start, so its range ends at tileCount.
  int end = level < record.topLevel ? record.levelStart[level + 1] : record.tileCount;
  for (int slot = record.levelStart[level]; slot < end; ++slot) {
    const TileSlot &t = record.tiles[slot];
    if (t.OnBoard() && t.row == row && t.column == column)
      return slot;
  }
  return kNoTile;
}

bool IsTileFree(const TilesRecord &record, int slot) {
  const TileSlot &t = record.tiles[slot];
  if (!t.OnBoard())
    return false;
  int c = t.column, r = t.row, l = t.level;
  // Tiles are two units wide, so side neighbours stand at c - 2 and c + 2, up to one row off. Only
  // a tile blocked on both sides is stuck.
  if (TileNear(record, l, r, c - 2) && TileNear(record, l, r, c + 2))
    return false;
  if (l >= record.topLevel)
    return true;
  // A tile one level up covers this one if it is at most one column and one row away: 5,3 covers
  // 4,2, but 6,2 does not.
  for (int column = c > 0 ? c - 1 : c; column <= (c < kLastColumn ? c + 1 : c); ++column)
    if (TileNear(record, l + 1, r, column))
      return false;
  return true;
}

int FindPartner(const TilesRecord &record, int slot, int limit) {
  if (limit < 0)
    limit = record.tileCount;
  uint8_t kind = record.tiles[slot].matchKind;
  for (int i = limit - 1; i >= 0; --i)
    if (i != slot && record.tiles[i].matchKind == kind && IsTileFree(record, i))
      return i;
  return kNoTile;
}

bool AnyMoveLeft(const TilesRecord &record) {
  // Taking i as the higher slot of the pair looks at each pair once; slot 0 has nothing below it.
  for (int i = record.tileCount - 1; i >= 1; --i)
    if (IsTileFree(record, i) && FindPartner(record, i, i) != kNoTile)
      return true;
  return false;
}

int FindTappedTile(const TilesRecord &record, int x, int y) {
  // Neighbours are 14 pixels apart but pictures are 17 wide, so pictures overlap even on one
  // level; the higher slot wins there.
  for (int slot = record.tileCount - 1; slot >= 0; --slot) {
    const TileSlot &t = record.tiles[slot];
    if (t.OnBoard() && x >= t.screenX && x < t.screenX + kTilePictureWidth && y >= t.screenY &&
        y < t.screenY + kTilePictureHeight)
      return slot;
  }
  return kNoTile;
}
} // namespace tiles
