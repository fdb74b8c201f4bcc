// A hit's explosion or a ship's sinking on its prop: the ship vanishes at the hide cel, and
// at the cel before the end the sinking prop is released and the caller cued.
#pragma once
#include "voklib/vokcycle.h"

class BattlePiece;

class ShipExplosion : public vokCycleForwardTo {
public:
  ShipExplosion(BattlePiece *ship, int hideCel, int endCel, vokScript *caller);
  void Doit() override;

private:
  BattlePiece *ship_;
  int hideCel_;
};
