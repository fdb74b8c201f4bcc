// A 144-place tile board: one tile actor per place of the classic state and the two
// selection markers, kept in step with the state.
#pragma once
#include "mahjong/rules/MJMahjongState.h"
#include "voklib/vokobject.h"

class MahjongTileDisplay;
class vokView;

class MahjongDisplay : public vokObject {
public:
  ~MahjongDisplay() override;
  void Init();
  void RefreshTiles();
  void HideAllTiles();
  void ShowMarker(int tile, int which);
  void HideMarker(int which);
  MahjongTileDisplay *FindTileActor(int tile) const;
  MahjongTileDisplay *GetTileActor(int index) const { return index >= 0 && index < MAHJONG_MAXTILES ? tiles_[index] : nullptr; }

protected:
  MahjongTileDisplay *tiles_[MAHJONG_MAXTILES] = {};
  vokView *markers_[2] = {};
};
