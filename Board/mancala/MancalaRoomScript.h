// The room script: the clock of the turns. Each state is one step of the game's turn flow.
#pragma once
#include "voklib/vokscript.h"

class MancalaRoomScript : public vokScript {
public:
  void HandleState() override;
};
