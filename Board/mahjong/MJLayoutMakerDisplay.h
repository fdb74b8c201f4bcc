// The layout maker's screen: the grid, the banner with the tile count and the instructions,
// and the tiles of the layout being built, placed, dragged and removed with the mouse.
#pragma once
#include "mahjong/MahjongDisplay.h"

class MahjongLayoutGrid;
class vokText;
struct vokEvent;

struct MJGridPlace {
  int x, y, z;
};

class MJLayoutMakerDisplay : public MahjongDisplay {
public:
  ~MJLayoutMakerDisplay() override;
  void Init();
  void UpdateTileCount();
  // The place a tile centred on the pointer would take: on top of the highest tile it
  // overlaps, or on the ground; false off the grid or where the top layer is taken.
  bool PlaceForPoint(int px, int py, int tile, MJGridPlace &place) const;
  int PlaceTile(vokEvent *event, int tile); // tile -1: the first free place; the tile placed or -1
  void DragTile(vokEvent *event, int tile);
  void DropTile(vokEvent *event, int tile, bool remove);

  MahjongLayoutGrid *GetGrid() const { return grid_; }
  const char *GetCountText() const;

  // The grid place under a pointer, any layer; false off the grid.
  static bool GridCell(int px, int py, int &column, int &row);

private:
  MahjongLayoutGrid *grid_ = nullptr;
  vokView *banner_ = nullptr;
  vokText *count_ = nullptr, *instructions_ = nullptr;
};
