// A board: 181 cells of tile ids (-1 empty), row x 18 + column; its lines are the sets.
// A line is a maximal run of filled cells within one row.
#pragma once
#include "rummysquares/rules/RumSet.h"
#include "rummysquares/rules/RumTypes.h"

class RumGridUI;
class RumState;

class RumGrid {
public:
  explicit RumGrid(const RumState *state = nullptr, const RumGridUI *geometry = nullptr)
      : state_(state), geometry_(geometry) {
    Clear();
  }
  void Clear();
  void CopyCells(const RumGrid &other);
  int CountTiles() const;
  int32_t GetTile(int cell) const;
  void PutTile(int cell, int32_t tile);
  void PlaceTile(int cell, int32_t tile) { PutTile(cell, tile); }
  bool HasTile(int32_t tile) const { return FindTile(tile) >= 0; }
  int FindTile(int32_t tile) const;
  bool RemoveTile(int32_t tile);
  bool FindTiles(int colour, int value, int32_t &first, int32_t &second) const;
  int GetCellX(int cell) const;
  int GetCellY(int cell) const;
  bool GetTilePosition(int32_t tile, int &x, int &y) const;
  bool GetFirstSet(RumSet &set);
  bool GetNextSet(RumSet &set);
  bool FindSet(int32_t tile, RumSet &set) const;
  int RemoveSet(const RumSet &set);
  bool AddSet(const RumSet &set); // false when no row has room, even compacted
  int FindSpace(int length);
  int FindSpaceInRow(int row, int length) const;
  void GetRowSpace(int row, int &lines, int &empty, int &free) const;
  void CompactRow(int row);
  bool IsValid() const;
  bool SameCells(const RumGrid &other) const;
  void SetState(const RumState *state) { state_ = state; }

  int32_t cells[RUM_GRID_NUMCELLS];

private:
  const RumState *state_;
  const RumGridUI *geometry_;
  int scanRow_ = 0, scanColumn_ = 0;
};
