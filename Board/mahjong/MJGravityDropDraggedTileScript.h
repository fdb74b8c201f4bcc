// The fall of a dragged tile down its new column, a row a step, and then the test of its
// group.
#pragma once
#include "voklib/vokscript.h"

class MJGravityDropDraggedTileScript : public vokScript {
public:
  void ChangeState(int state) override;
};
