// The Master Match room script: its one working state runs a step of the turn flow.
#pragma once
#include "voklib/vokscript.h"

class MasterRoomScript : public vokScript {
public:
  void HandleState() override;
};
