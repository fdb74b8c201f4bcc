// Carries one stone of a played move to its place, or a stone it hit to the bar, then lets
// the game go on.
#pragma once
#include "voklib/vokscript.h"

class StoneMovingScript : public vokScript {
public:
  StoneMovingScript(int x, int y, bool hit = false) : x_(x), y_(y), hit_(hit) {}
  void HandleState() override;

private:
  int x_, y_;
  bool hit_;
};
