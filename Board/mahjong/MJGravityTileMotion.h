// A tile's move in whole steps: 8 pixels left until the target column, then 10 pixels down,
// one step each time the actor's move speed in ticks has passed.
#pragma once
#include "voklib/vokmotion.h"

class MJGravityTileMotion : public vokMotionTo {
public:
  MJGravityTileMotion(vokScript *caller, int x, int y, bool hideAtEnd) : vokMotionTo(caller, x, y, hideAtEnd) {}
  void Doit() override;
  void SetTarget(int x, int y) override;

private:
  int32_t steps_ = 0;
};
