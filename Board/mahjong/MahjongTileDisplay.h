// One tile on the screen: shows a tile place with its face, back or marker, at the screen
// place and priority its grid position gives; turns clicks and pointer moves into game
// actions and plays the tile's removal effect.
#pragma once
#include "mahjong/rules/MJMahjongState.h"
#include "voklib/vokactor.h"

class vokPlane;
class vokScript;

struct MahjongScreenPlace {
  int x, y, priority;
};

struct MahjongRemovalEffect {
  int sound, view, x, y;
};

class MahjongTileDisplay : public vokActor {
public:
  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;

  void Init(int tile, const MJTileRecord &record, vokPlane *plane = nullptr);
  void SetTile(int tile, const MJTileRecord &record, bool reveal, bool small);
  void PlaceAt(int x, int y, int z, bool small);
  void StartRemoval(vokScript *caller);
  MahjongRemovalEffect GetRemovalEffect() const;
  int GetTileIndex() const { return tile_; }
  void SetTileIndex(int tile) { tile_ = tile; }
  bool IsSmall() const { return small_; }
  void ClearPressed() { pressed_ = rightPressed_ = false; }

  // Board scale: 59 + 16x + 6L, 66 + 21y - 6L with L the layers above the ground; small
  // scale for the chooser's preview. Priorities number each layer's places along its
  // diagonals so that tiles further left and down are drawn over their neighbours.
  static MahjongScreenPlace ScreenPlace(int x, int y, int z, bool small);

private:
  int tile_ = -1;
  bool small_ = false;
};
