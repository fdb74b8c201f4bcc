/*
 * Both buttons act on the global table and do nothing without one. Their pictures differ in place
 * from cel to cel, so each cel update also moves the button.
 */
#include "battleships/BattleButtons.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShips.h"

namespace {
struct CelPlaces {
  int x[3], y[3];
};
const CelPlaces kClearAll = {{222, 223, 236}, {399, 398, 407}};
const CelPlaces kFire = {{309, 308, 325}, {399, 398, 407}};

void MoveToCel(vokButton &button, const CelPlaces &places) {
  const int cel = button.GetCel();
  // Any cel outside 0 to 2 has no place in the table and leaves the button where it is.
  if (cel >= 0 && cel < 3)
    button.vokButton::SetPosition(places.x[cel], places.y[cel]);
}
} // namespace

void BattleClearAllButton::DoClick() {
  BattleShipsTable *table = gBattleShipsTable;
  if (!table)
    return;
  BattlePlayer *player = table->IsTwoHumans() ? table->GetAimingPlayer() : table->GetPlayerOne();
  if (player)
    player->ClearAllTargets();
}

void BattleClearAllButton::UpdateCels() {
  // The base class goes first, because the place depends on the cel it leaves.
  vokButton::UpdateCels();
  MoveToCel(*this, kClearAll);
}

void BattleFireButton::DoClick() {
  BattleShipsTable *table = gBattleShipsTable;
  if (!table || !IsEnabled())
    return;
  if (gRoomBattleShips)
    gRoomBattleShips->EnableSaveMenuItem(false);
  // Firing, clearing and aiming are switched off before EndAiming takes over.
  table->EnableFire(false);
  table->EnableClearAll(false);
  table->SetAimingOn(false);
  table->EndAiming();
}

void BattleFireButton::UpdateCels() {
  vokButton::UpdateCels();
  MoveToCel(*this, kFire);
}
