/*
 * Keeps the tiles in one flat array of cells and finds the lines by scanning it, so no list of
 * sets is stored. GetFirstSet resets the cursor and GetNextSet moves it on; FindSet and IsValid
 * scan a copy, which leaves the grid's own cursor alone. AddSet takes the set's tiles off the
 * board, then asks FindSpace for room, which may shift a row's lines to the left. Tile faces come
 * from the state; without one, FindTiles finds nothing and IsValid skips the set rules.
 */
#include "rummysquares/rules/RumGrid.h"
#include "rummysquares/rules/RumGridUI.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"

namespace {
const char *const kSource = "Board/rummyCubesState";
constexpr int kUsedCells = RUM_GRID_NUMROWS * RUM_GRID_NUMCOLS;
} // namespace

void RumGrid::Clear() {
  for (int32_t &c : cells)
    c = -1;
  scanRow_ = scanColumn_ = 0;
}

void RumGrid::CopyCells(const RumGrid &other) {
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i)
    cells[i] = other.cells[i];
}

int RumGrid::CountTiles() const {
  int n = 0;
  for (int32_t c : cells)
    n += c != -1;
  return n;
}

int32_t RumGrid::GetTile(int cell) const {
  RUM_ASSERT(cell < RUM_GRID_NUMCELLS, kSource);
  return cell >= 0 && cell < RUM_GRID_NUMCELLS ? cells[cell] : -1;
}

// The caller must pass an empty cell and a tile that is not on the board. Both are only asserted,
// and an assertion reports without stopping, so the write still goes ahead.
void RumGrid::PutTile(int cell, int32_t tile) {
  RUM_ASSERT(cell < RUM_GRID_NUMCELLS, kSource);
  if (cell < 0 || cell >= RUM_GRID_NUMCELLS)
    return;
  RUM_ASSERT(cells[cell] == -1, kSource);
  RUM_ASSERT(!HasTile(tile), kSource);
  cells[cell] = tile;
}

int RumGrid::FindTile(int32_t tile) const {
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i)
    if (cells[i] == tile)
      return i;
  return -1;
}

bool RumGrid::RemoveTile(int32_t tile) {
  const int at = FindTile(tile);
  if (at < 0)
    return false;
  cells[at] = -1;
  return true;
}

bool RumGrid::FindTiles(int colour, int value, int32_t &first, int32_t &second) const {
  first = second = -1;
  int32_t tile2 = -1;
  for (int i = 0; i < RUM_GRID_NUMCELLS && state_; ++i) {
    const int32_t t = cells[i];
    if (t == -1 || state_->GetColour(t) != colour || state_->GetValue(t) != value)
      continue;
    if (first == -1)
      first = t;
    else {
      RUM_ASSERT(tile2 == -1, kSource);
      tile2 = second = t;
    }
  }
  return first != -1;
}

int RumGrid::GetCellX(int cell) const {
  if (geometry_ && cell >= 0 && cell < RUM_GRID_NUMCELLS)
    return geometry_->GetCell(cell).points[0];
  // Without geometry the layout of RumGridUI is computed: cell 20 is row 1, column 2, so x is 140
  // + 40 = 180.
  return cell >= 0 && cell < kUsedCells ? 140 + 20 * (cell % RUM_GRID_NUMCOLS) : -1;
}

int RumGrid::GetCellY(int cell) const {
  if (geometry_ && cell >= 0 && cell < RUM_GRID_NUMCELLS)
    return geometry_->GetCell(cell).points[1];
  return cell >= 0 && cell < kUsedCells ? 41 + 22 * (cell / RUM_GRID_NUMCOLS) : -1;
}

bool RumGrid::GetTilePosition(int32_t tile, int &x, int &y) const {
  const int at = FindTile(tile);
  if (at < 0 || at >= kUsedCells)
    return false;
  x = GetCellX(at);
  y = GetCellY(at);
  return true;
}

bool RumGrid::GetFirstSet(RumSet &set) {
  scanRow_ = scanColumn_ = 0;
  return GetNextSet(set);
}

bool RumGrid::GetNextSet(RumSet &set) {
  set.Clear();
  int length = 0;
  while (scanRow_ < RUM_GRID_NUMROWS) {
    const int32_t t = cells[scanRow_ * RUM_GRID_NUMCOLS + scanColumn_];
    if (t == -1) {
      if (length > 0)
        return true; // the cursor stays on the empty cell
    } else {
      if (length < RUM_SET_SIZE)
        set.tiles[length] = t;
      else
        set.overLong = true;
      ++length;
    }
    // The end of a row closes a line even when the next row starts with a tile; the cursor has
    // already moved there for the next call.
    if (++scanColumn_ == RUM_GRID_NUMCOLS) {
      scanColumn_ = 0;
      ++scanRow_;
      if (length > 0)
        return true;
    }
  }
  return false;
}

bool RumGrid::FindSet(int32_t tile, RumSet &set) const {
  RumGrid scan(*this);
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set))
    if (set.HasTile(tile))
      return true;
  set.Clear();
  return false;
}

int RumGrid::RemoveSet(const RumSet &set) {
  int removed = 0;
  const int len = set.GetLength();
  for (int i = 0; i < len; ++i)
    removed += RemoveTile(set.tiles[i]);
  return removed;
}

// On false the set is not laid, yet any of its tiles that were on the board are already gone, so a
// caller who wants them back needs a saved copy.
bool RumGrid::AddSet(const RumSet &set) {
  if (state_)
    RUM_ASSERT(state_->IsValidRun(set) || state_->IsValidGroup(set), kSource);
  const int removed = RemoveSet(set);
  RUM_ASSERT(removed == 0, kSource);
  const int len = set.GetLength();
  const int cell = FindSpace(len);
  if (cell < 0)
    return false;
  for (int i = 0; i < len; ++i) {
    const int destCell = cell + i;
    RUM_ASSERT(destCell < RUM_GRID_NUMCELLS, kSource);
    PlaceTile(destCell, set.tiles[i]);
  }
  return true;
}

// Cells next to a tile are marked as well, since a set laid there would join that line. With tiles
// in columns 0 to 2, columns 0 to 3 are marked and a set can start at column 4.
int RumGrid::FindSpaceInRow(int row, int length) const {
  if (row < 0 || row >= RUM_GRID_NUMROWS || length <= 0 || length > RUM_GRID_NUMCOLS)
    return -1;
  bool marked[RUM_GRID_NUMCOLS] = {};
  const int base = row * RUM_GRID_NUMCOLS;
  for (int c = 0; c < RUM_GRID_NUMCOLS; ++c)
    if (cells[base + c] != -1)
      for (int d = -1; d <= 1; ++d)
        if (c + d >= 0 && c + d < RUM_GRID_NUMCOLS)
          marked[c + d] = true;
  int start = -1, run = 0;
  for (int c = 0; c < RUM_GRID_NUMCOLS; ++c) {
    if (marked[c]) {
      run = 0;
      continue;
    }
    if (run++ == 0)
      start = c;
    if (run >= length)
      return base + start;
  }
  return -1;
}

void RumGrid::GetRowSpace(int row, int &lines, int &empty, int &free) const {
  lines = empty = 0;
  bool inLine = false;
  for (int c = 0; c < RUM_GRID_NUMCOLS; ++c) {
    const bool filled = cells[row * RUM_GRID_NUMCOLS + c] != -1;
    if (!filled)
      ++empty;
    if (filled && !inLine)
      ++lines;
    inLine = filled;
  }
  // Each line needs one empty cell to part it from new tiles: lines of 3 and 4 leave 11 empty
  // cells, of which 9 are free once compacted (columns 9 to 17). A full row gives -1.
  free = empty - lines;
}

void RumGrid::CompactRow(int row) {
  const int base = row * RUM_GRID_NUMCOLS;
  int32_t was[RUM_GRID_NUMCOLS];
  for (int c = 0; c < RUM_GRID_NUMCOLS; ++c) {
    was[c] = cells[base + c];
    cells[base + c] = -1;
  }
  int at = 0;
  bool gap = false;
  for (int c = 0; c < RUM_GRID_NUMCOLS; ++c) {
    if (was[c] == -1) {
      // Empty cells before the first tile open no gap, so the row starts at column 0; later
      // stretches shrink to one cell. _AB__C becomes AB_C.
      gap = at > 0;
      continue;
    }
    if (gap) {
      ++at;
      gap = false;
    }
    cells[base + at++] = was[c];
  }
}

// A row is compacted only when no row has room as it stands, because compacting also changes where
// its tiles stand on the screen.
int RumGrid::FindSpace(int length) {
  for (int row = 0; row < RUM_GRID_NUMROWS; ++row)
    if (const int cell = FindSpaceInRow(row, length); cell >= 0)
      return cell;
  for (int row = 0; row < RUM_GRID_NUMROWS; ++row) {
    int lines, empty, free;
    GetRowSpace(row, lines, empty, free);
    if (free >= length) {
      CompactRow(row);
      if (const int cell = FindSpaceInRow(row, length); cell >= 0)
        return cell;
    }
  }
  return -1;
}

bool RumGrid::IsValid() const {
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i)
    if (cells[i] != -1)
      for (int j = i + 1; j < RUM_GRID_NUMCELLS; ++j)
        if (cells[j] == cells[i])
          return false;
  // The scan below covers whole rows only, so the spare last cell has to be checked here.
  if (cells[RUM_GRID_NUMCELLS - 1] != -1)
    return false;
  if (!state_)
    return true;
  RumGrid scan(*this);
  RumSet set;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set))
    if (!state_->IsValidSet(set))
      return false;
  return true;
}

bool RumGrid::SameCells(const RumGrid &other) const {
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i)
    if (cells[i] != other.cells[i])
      return false;
  return true;
}
