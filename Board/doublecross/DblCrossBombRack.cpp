/*
 * Shows the directional bombs a seat holds as tiles at fixed places on its player panel. Sync
 * makes, updates or deletes the tile of each slot from the record, and Take, Put and SendHome
 * serve a tile that is dragged away or comes back. The rack owns the tiles in its slots and
 * deletes them in Clear.
 */
#include "doublecross/DblCrossBombRack.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossPlayer.h"
#include "doublecross/DblCrossRack.h"
#include "doublecross/DblCrossTileDisp.h"

int DblCrossBombRack::SlotX(int seat, int seated) {
  int px, py;
  DblCrossPlayer::PanelPosition(seat, seated, &px, &py);
  return seat == 1 || seat == 2 ? px + 97 : px + 19;
}

int DblCrossBombRack::SlotY(int seat, int seated, int slot) {
  int px, py;
  DblCrossPlayer::PanelPosition(seat, seated, &px, &py);
  // Slot 0 lies 132 pixels below the panel's top and slot 1 lies at 158.
  return py + 132 + 26 * (slot ? 1 : 0);
}

int DblCrossBombRack::KindOf(char code) { return code == 'N' ? 30047 : code == 'E' ? 30048 : code == 'A' ? 30049 : 0; }

void DblCrossBombRack::Sync(const DblCrossState &s, bool inPlay) {
  // The seat is checked against the number of players before its kind is read. An unused seat gets
  // kind 0 below, which deletes its tiles.
  const bool playing = seat_ < s.numPlayers && s.playerKind[seat_] != 0xFF;
  for (int slot = 0; slot < kSlots; ++slot) {
    DblCrossTileDisp *&t = tiles_[slot];
    const int kind = playing && inPlay ? KindOf(s.bombRack[seat_][slot]) : 0;
    if (!kind) {
      DblCrossDisplay::DeleteTile(t);
      continue;
    }
    if (!t)
      t = DblCrossDisplay::NewTile(27, kind);
    t->SetKind(kind);
    t->SetOwner(int16_t(seat_));
    t->SetColour(DblCrossDisplay::ColourIn(s, seat_));
    t->SetRackSlot(slot);
    t->SetBoardPos(-1, -1);
    // A tile being dragged keeps its layer and position, so a sync in the middle of a drag does
    // not pull it back to the rack.
    if (!t->dragging) {
      t->SetLayer(DblCrossTileDisp::kRackLayer);
      t->SetHome(SlotX(seat_, s.numPlayers), SlotY(seat_, s.numPlayers, slot));
    }
    t->Refresh();
  }
}

int DblCrossBombRack::SlotOfTile(int index) const { return DblCrossRack::NthFilledSlot(tiles_, kSlots, index); }

DblCrossTileDisp *DblCrossBombRack::Take(int slot) {
  if (slot < 0 || slot >= kSlots)
    return nullptr;
  DblCrossTileDisp *t = tiles_[slot];
  // From here the caller owns the tile.
  tiles_[slot] = nullptr;
  return t;
}

bool DblCrossBombRack::Put(int slot, DblCrossTileDisp *tile) {
  // On false the caller keeps the tile.
  if (slot < 0 || slot >= kSlots || tiles_[slot] || !tile)
    return false;
  // Just the pointer is stored; the tile's slot number, owner and home are set by the next Sync.
  tiles_[slot] = tile;
  return true;
}

void DblCrossBombRack::SetPickable(bool on) {
  for (DblCrossTileDisp *t : tiles_)
    if (t)
      t->SetPickable(on);
}

void DblCrossBombRack::Clear() {
  for (DblCrossTileDisp *&t : tiles_)
    DblCrossDisplay::DeleteTile(t);
}

int DblCrossBombRack::Count() const {
  int n = 0;
  for (DblCrossTileDisp *t : tiles_)
    n += t != nullptr;
  return n;
}

void DblCrossBombRack::ShowTiles(bool show) {
  for (DblCrossTileDisp *t : tiles_)
    if (t)
      show ? t->Refresh() : t->HideAll();
}

void DblCrossBombRack::SendHome(DblCrossTileDisp *t, int seated) {
  if (!t)
    return;
  t->dragging = false;
  t->SetLayer(DblCrossTileDisp::kRackLayer);
  // The place comes from the slot number the tile itself carries, so that must be set before the
  // call.
  t->SetHome(SlotX(seat_, seated), SlotY(seat_, seated, t->GetRackSlot()));
  t->Refresh();
}
