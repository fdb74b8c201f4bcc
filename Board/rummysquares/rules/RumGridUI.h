// Where the board's cells stand on the screen: a four-point polygon per cell, with its row
// and column. Cell 180 has none.
#pragma once
#include "rummysquares/rules/RumTypes.h"

class RumGridUI {
public:
  struct Cell {
    int32_t points[8];
    int32_t row, column;
  };
  RumGridUI() { Init(); }
  void Init();
  // The cell under the point, or -1 with row and column 0.
  int HitTest(int x, int y, int &row, int &column) const;
  const Cell &GetCell(int cell) const { return cells_[cell]; }

private:
  Cell cells_[RUM_GRID_NUMCELLS];
};
