/*
 * Stores the person's tiles by cell and turns cells into screen places and back. Access by row and
 * column passes through InRack, which reports a bad position and also refuses it, so the array is
 * not indexed out of range.
 */
#include "rummysquares/rules/RumRack.h"
#include "rummysquares/rules/RumHost.h"

namespace {
const char *const kSource = "Board/rummyCubesState";
bool InRack(int row, int column) {
  RUM_ASSERT(0 <= row && row < RUM_RACK_NUMROWS, kSource);
  RUM_ASSERT(0 <= column && column < RUM_RACK_NUMCOLS, kSource);
  return row >= 0 && row < RUM_RACK_NUMROWS && column >= 0 && column < RUM_RACK_NUMCOLS;
}
} // namespace

void RumRack::Clear() {
  for (int32_t &c : cells)
    c = -1;
}

bool RumRack::TileOn(int row, int column) const { return InRack(row, column) && cells[row * RUM_RACK_NUMCOLS + column] != -1; }

int32_t RumRack::GetTile(int row, int column) const {
  return InRack(row, column) ? cells[row * RUM_RACK_NUMCOLS + column] : -1;
}

void RumRack::PutTile(int32_t tile, int row, int column) {
  if (!InRack(row, column))
    return;
  RUM_ASSERT(!TileOn(row, column), kSource);
  // An occupied cell keeps its tile; the new one is dropped after the report.
  if (!TileOn(row, column))
    cells[row * RUM_RACK_NUMCOLS + column] = tile;
}

// Takes the first empty cell, row after row, without looking whether the id is already there.
bool RumRack::AddTile(int32_t tile) {
  for (int32_t &c : cells)
    if (c == -1) {
      c = tile;
      return true;
    }
  return false;
}

void RumRack::RemoveTile(int32_t tile) {
  for (int32_t &c : cells)
    if (c == tile) {
      c = -1;
      return;
    }
}

bool RumRack::HasTile(int32_t tile) const {
  for (int32_t c : cells)
    if (c == tile)
      return true;
  return false;
}

bool RumRack::IsFull() const {
  for (int32_t c : cells)
    if (c == -1)
      return false;
  return true;
}

bool RumRack::GetTilePosition(int32_t tile, int &x, int &y) const {
  for (int i = 0; i < RUM_RACK_NUMCELLS; ++i)
    if (cells[i] == tile) {
      x = CellX(i % RUM_RACK_NUMCOLS);
      y = CellY(i / RUM_RACK_NUMCOLS);
      return true;
    }
  return false;
}

// Both ends are included: row 0, column 0 covers x 140 to 161 and y 330 to 353, and the next cells
// start at 162 and 354. On a miss row and column are left as they were.
bool RumRack::HitTest(int x, int y, int &row, int &column) {
  for (int r = 0; r < RUM_RACK_NUMROWS; ++r)
    for (int c = 0; c < RUM_RACK_NUMCOLS; ++c)
      if (x >= CellX(c) && x <= CellX(c) + 21 && y >= CellY(r) + 1 && y <= CellY(r) + 24) {
        row = r;
        column = c;
        return true;
      }
  return false;
}
