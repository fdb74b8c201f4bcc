// Carries one stone of a played move to its place, then lets the game show the position.
#pragma once
#include "voklib/vokscript.h"

class StoneMovingScript : public vokScript {
public:
  StoneMovingScript(int x, int y) : x_(x), y_(y) {}
  void HandleState() override;

private:
  int x_, y_;
};
