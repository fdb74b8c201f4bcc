// A burning segment: cels up to the wrap cel play once, the rest loop for ever.
#pragma once
#include "voklib/vokcycle.h"

class ShipFire : public vokCycleForward {
public:
  explicit ShipFire(int wrapCel, vokScript *caller = nullptr) : vokCycleForward(caller), wrapCel_(wrapCel) {}
  void CycleDone() override;

private:
  int wrapCel_;
};
