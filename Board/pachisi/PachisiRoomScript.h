// The room script: the clock of the game. Each state is one of the table's turn states.
#pragma once
#include "voklib/vokscript.h"

class PachisiRoomScript : public vokScript {
public:
  void HandleState() override;
};
