// The room script: the clock of the game. Each state is one of the table's operations.
#pragma once
#include "voklib/vokscript.h"

class DominoesRoomScript : public vokScript {
public:
  void HandleState() override;
};
