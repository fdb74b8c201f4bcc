// The display's script: waits for each spoken line to end and, at the end of a game, runs
// the win animation and opens the final scores.
#pragma once
#include "voklib/vokscript.h"

class WYachtLinesScript : public vokScript {
public:
  void ChangeState(int state) override;
};
