// A round's opening: who begins, and the look at the tiles face up unless it is a blackout round.
#pragma once
#include "voklib/vokscript.h"

class MJMemoryPeekScript : public vokScript {
public:
  MJMemoryPeekScript();
  void HandleState() override;
};
