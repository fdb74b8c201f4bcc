/*
 * Gives each cell a 20 x 22 pixel rectangle counted from (140, 41), marks the cell past the last
 * row with -1, and finds the cell under a point by trying them in order.
 */
#include "rummysquares/rules/RumGridUI.h"

void RumGridUI::Init() {
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    Cell &cell = cells_[i];
    if (i >= RUM_GRID_NUMROWS * RUM_GRID_NUMCOLS) {
      for (int32_t &p : cell.points)
        p = -1;
      cell.row = cell.column = -1;
      continue;
    }
    const int r = i / RUM_GRID_NUMCOLS, c = i % RUM_GRID_NUMCOLS;
    const int left = 140 + 20 * c, right = 160 + 20 * c, top = 41 + 22 * r, bottom = 63 + 22 * r;
    const int32_t points[8] = {left, top, right, top, right, bottom, left, bottom};
    for (int k = 0; k < 8; ++k)
      cell.points[k] = points[k];
    cell.row = r;
    cell.column = c;
  }
}

// The polygon one pixel taller, its top and right edges left out: x left..right-1,
// y top+1..bottom.
int RumGridUI::HitTest(int x, int y, int &row, int &column) const {
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    const Cell &cell = cells_[i];
    if (cell.row < 0)
      continue;
    // Neighbours share an edge but no point: cell 0 takes x 140 to 159 and y 42 to 63, and the row
    // below starts at y 64.
    if (x >= cell.points[0] && x < cell.points[2] && y > cell.points[1] && y <= cell.points[5]) {
      row = cell.row;
      column = cell.column;
      return i;
    }
  }
  row = column = 0;
  return -1;
}
