/*
 * Each step looks at the prop's present cel first, and the base cycle gets its turn only while the
 * end is not reached.
 */
#include "battleships/ShipExplosion.h"
#include "battleships/BattlePiece.h"
#include "voklib/vokprop.h"

ShipExplosion::ShipExplosion(BattlePiece *ship, int hideCel, int endCel, vokScript *caller)
    : vokCycleForwardTo(endCel, caller), ship_(ship), hideCel_(hideCel) {}

void ShipExplosion::Doit() {
  if (!client_)
    return;
  const int cel = client_->GetCel();
  // A hide cel of -1 leaves the ship shown.
  if (hideCel_ != -1 && cel == hideCel_ && ship_ && ship_->IsShown())
    ship_->Hide();
  if (cel >= endCel_ - 1) {
    if (ship_)
      ship_->ReleaseSinkProp(client_);
    CueCaller();
    vokProp *prop = client_;
    prop->SetCycle(nullptr); // deletes this cycle: nothing may follow
    return;
  }
  vokCycleTo::Doit();
}
