// The room's script: state 1 is one turn step.
#pragma once
#include "voklib/vokscript.h"

class ChineseRoomScript : public vokScript {
public:
  void HandleState() override;
};
