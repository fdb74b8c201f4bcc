// A scored play on a pink square: the play stays on screen for 90 ticks, then the board is
// empty, with a line saying so, and the turn is finished.
#pragma once
#include "voklib/vokscript.h"

class VeriruClearBoardScript : public vokScript {
public:
  static constexpr int kShowTicks = 90;
  void ChangeState(int state) override;
};
