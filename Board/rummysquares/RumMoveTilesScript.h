// The animation of a computer play: the moved tiles fly to their cells one at a time, a
// tile waiting while another picture still stands on its cell; then the room script goes on.
#pragma once
#include "voklib/vokscript.h"

class RumMoveTilesScript : public vokScript {
public:
  void HandleState() override;

private:
  int entry_ = -1;
};
