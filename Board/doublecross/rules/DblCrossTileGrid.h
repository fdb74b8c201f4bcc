// The board view's 15 x 15 grid of tile pointers, row-major.
#pragma once

class DblCrossTile;

class DblCrossTileGrid {
public:
  static const int kSize = 15;
  void Clear();     // every square empty; the tiles stay
  void DeleteAll(); // deletes every tile in the grid, then clears
  void Set(DblCrossTile *tile, int x, int y); // also the tile's board position
  DblCrossTile *Get(int x, int y) const;
  bool Has(int x, int y) const { return Get(x, y) != nullptr; }
  void Remove(DblCrossTile *tile); // its square empty, its position (-1, -1)

private:
  static bool Inside(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }
  DblCrossTile *cells_[kSize][kSize] = {};
};
