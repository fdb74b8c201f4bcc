// A prop that also moves: every tick, unless paused, the prop's script and cycle run and
// then its motion. The actor owns the motion; an arrived motion removes itself.
#pragma once
#include "voklib/vokprop.h"

class vokMotion;

class vokActor : public vokProp {
public:
  vokActor() = default;
  ~vokActor() override;

  void Doit() override;

  void SetMotion(vokMotion *motion); // deletes the old one; Init(this) on the new one
  vokMotion *GetMotion() const { return motion_; }
  void SetMoveSpeed(int ticks) { moveSpeed_ = ticks; }
  int GetMoveSpeed() const { return moveSpeed_; }
  void SetStepSize(int pixels) { stepSize_ = pixels; }
  int GetStepSize() const { return stepSize_; }

protected:
  int32_t moveSpeed_ = 4; // ticks between steps
  int32_t stepSize_ = 25; // pixels a step
  vokMotion *motion_ = nullptr;
};
