// The Bumper room's script: its one state runs the turn step.
#pragma once
#include "voklib/vokscript.h"

class BumperRoomScript : public vokScript {
public:
  void HandleState() override;
};
