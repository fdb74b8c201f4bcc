// One seat's panel: a tray for each colour with its pile of pegs to drag.
#pragma once
#include "voklib/vokobject.h"

class MasterPieceDisplay;
class MasterTray;

class MasterPlayerDisplay : public vokObject {
public:
  ~MasterPlayerDisplay() override;
  void Init(int player);
  void Update(); // trays and piles laid out for the colour count
  void SelectColor(int colour); // only for the current player; -1 clears
  int GetSelectedColor() const;
  MasterTray *GetTray(int colour) const { return trays_[colour & 7]; }
  MasterPieceDisplay *GetPilePeg(int colour, int j) const { return piles_[colour & 7][j]; }
  int GetPlayer() const { return player_; }

private:
  int player_ = 0;
  MasterTray *trays_[8] = {};
  MasterPieceDisplay *piles_[8][20] = {};
};
