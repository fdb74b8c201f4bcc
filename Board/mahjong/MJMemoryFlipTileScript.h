// Judges the two turned tiles after a wait: a match goes on to its removal, a miss to the next turn.
#pragma once
#include "voklib/vokscript.h"

class MJMemoryFlipTileScript : public vokScript {
public:
  MJMemoryFlipTileScript();
  void HandleState() override;
};
