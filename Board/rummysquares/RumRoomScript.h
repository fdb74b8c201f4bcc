// The room's script: state 1 is one step of the turn driver.
#pragma once
#include "voklib/vokscript.h"

class RumRoomScript : public vokScript {
public:
  void HandleState() override;
};
