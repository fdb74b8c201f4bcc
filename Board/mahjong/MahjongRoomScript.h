// The Mahjong family's room script: after the getting-started dialog it runs the current
// game's step (state 1) whenever a game asks for it.
#pragma once
#include "voklib/vokscript.h"

class MahjongRoomScript : public vokScript {
public:
  void HandleState() override;
};
