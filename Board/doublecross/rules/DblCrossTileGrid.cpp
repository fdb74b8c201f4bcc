/*
 * Holds raw tile pointers by square, indexed [y][x] although callers pass x first, and keeps each
 * placed tile's own board position in step.
 */
#include "doublecross/rules/DblCrossTileGrid.h"

#include "doublecross/rules/DblCrossTile.h"

void DblCrossTileGrid::Clear() {
  for (auto &row : cells_)
    for (DblCrossTile *&t : row)
      t = nullptr;
}

void DblCrossTileGrid::DeleteAll() {
  for (auto &row : cells_)
    for (DblCrossTile *&t : row) {
      delete t;
      t = nullptr;
    }
}

void DblCrossTileGrid::Set(DblCrossTile *tile, int x, int y) {
  if (!Inside(x, y))
    return;
  cells_[y][x] = tile;
  if (tile)
    tile->SetBoardPos(x, y);
}

DblCrossTile *DblCrossTileGrid::Get(int x, int y) const { return Inside(x, y) ? cells_[y][x] : nullptr; }

// Scans the whole grid instead of using the tile's stored position, so every square holding this
// pointer is emptied.
void DblCrossTileGrid::Remove(DblCrossTile *tile) {
  if (!tile)
    return;
  for (auto &row : cells_)
    for (DblCrossTile *&t : row)
      if (t == tile)
        t = nullptr;
  tile->SetBoardPos(-1, -1);
}
