// The fleet board in perspective (view 28001), on which player one's ships sail; it owns
// the aiming grid.
#pragma once
#include "voklib/vokview.h"

class BattleAimGrid;

class BattleBoard : public vokView {
public:
  ~BattleBoard() override;
  void Attach() override;
  int GetRowPriority(int x, int y) const; // board priority + 10 + 10 y
  BattleAimGrid *GetAimGrid() const { return aimGrid_; }

private:
  BattleAimGrid *aimGrid_ = nullptr;
};
