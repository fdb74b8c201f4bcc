// The person's rack: 4 rows of 18 cells of tile ids, -1 empty, row after row.
#pragma once
#include "rummysquares/rules/RumTypes.h"

class RumRack {
public:
  RumRack() { Clear(); }
  void Clear();
  bool TileOn(int row, int column) const;
  int32_t GetTile(int row, int column) const;
  void PutTile(int32_t tile, int row, int column);
  bool AddTile(int32_t tile); // false when all cells are full
  void RemoveTile(int32_t tile);
  bool HasTile(int32_t tile) const;
  bool IsFull() const;
  bool GetTilePosition(int32_t tile, int &x, int &y) const;
  static bool HitTest(int x, int y, int &row, int &column);
  static int CellX(int column) { return 140 + 22 * column; }
  static int CellY(int row) { return 329 + 24 * row; }

  int32_t cells[RUM_RACK_NUMCELLS];
};
