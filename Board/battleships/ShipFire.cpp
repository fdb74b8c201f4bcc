/*
 * Sends a finished fire back to its wrap cel, or to cel 0 when the prop has too few cels.
 */
#include "battleships/ShipFire.h"
#include "voklib/vokprop.h"

void ShipFire::CycleDone() {
  if (client_)
    client_->SetCel(client_->LastCel() >= wrapCel_ ? wrapCel_ : 0);
}
