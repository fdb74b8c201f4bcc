// One disc of the 64-disc pool: an actor with a colour (0: not on the board) and a square.
// Discs take no events.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class ReversiPiece : public vokActor {
public:
  void Reset(); // attached, priority 10, colour 0, hit on its pixels
  void HandleEvent(vokEvent *) override {}

  int16_t colour = 0;
  int32_t x = 0, y = 0;
};
