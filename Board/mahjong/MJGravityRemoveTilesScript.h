// A removal: the group's sound and score, its fade, then the falls and the closing up of
// empty columns step by step, applied to the board as the tiles move.
#pragma once
#include "voklib/vokscript.h"

class MJGravityRemoveTilesScript : public vokScript {
public:
  void ChangeState(int state) override;

private:
  void Collect();
  void Step();
  bool fallCollected_ = false, shiftCollected_ = false;
  int32_t phase_ = 0; // 0 falling, 2 closing up columns
};
