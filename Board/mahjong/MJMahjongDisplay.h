// The classic game's board: the two player panels, the removal of a matched pair, the
// hint that steps through the available pairs and the face-up peek at a hovered tile.
#pragma once
#include "mahjong/MahjongDisplay.h"

class MJMahjongPlayerDisplay;

class MJMahjongDisplay : public MahjongDisplay {
public:
  ~MJMahjongDisplay() override;
  void Init();
  void Refresh();
  bool IsBusy() const { return busy_; }
  bool ShowNextMatch();
  void RemoveSelectedPair();
  void RemovePair(int tile1, int tile2);
  void EndPairRemoval();
  void ClearHover();
  void StopAnimations();
  void ForgetMatchedPair() { matchedOne_ = matchedTwo_ = nullptr; }
  int GetHoveredTile() const { return hovered_; }
  void SetHoveredTile(int tile) { hovered_ = tile; }
  MJMahjongPlayerDisplay *GetPanel(int seat) const { return seat == 0 || seat == 1 ? panels_[seat] : nullptr; }

private:
  MJMahjongPlayerDisplay *panels_[2] = {};
  bool busy_ = false;
  MahjongTileDisplay *matchedOne_ = nullptr, *matchedTwo_ = nullptr;
  int hovered_ = -1;
};
