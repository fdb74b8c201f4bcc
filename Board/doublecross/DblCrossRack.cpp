#include "doublecross/DblCrossRack.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossPlayer.h"
#include "doublecross/DblCrossTileDisp.h"

int DblCrossRack::SlotX(int seat, int seated, int slot, bool bombRack) {
  int px, py;
  DblCrossPlayer::PanelPosition(seat, seated, &px, &py);
  const int x = bombRack ? (seat == 0 || seat == 3 ? px + 45 : px + 19) : px + 32;
  return slot < 3 ? x + 26 * slot : x + 26 * (5 - slot);
}

int DblCrossRack::SlotY(int seat, int seated, int slot) {
  int px, py;
  DblCrossPlayer::PanelPosition(seat, seated, &px, &py);
  return py + 132 + (slot < 3 ? 0 : 26);
}

void DblCrossRack::Sync(const DblCrossState &s, bool bombRack) {
  DblCrossDisplay *display = gDblCrossDisplay;
  const bool playing = seat_ < s.numPlayers && s.playerKind[seat_] != 0xFF;
  for (int slot = 0; slot < kSlots; ++slot) {
    DblCrossTileDisp *&t = tiles_[slot];
    const char c = playing ? s.rack[seat_][slot] : '-';
    if (c < 'A' || c > 'Z') {
      DblCrossDisplay::DeleteTile(t);
      continue;
    }
    if (!t)
      t = DblCrossDisplay::NewTile(c, DblCrossTileDisp::kUnstableBody);
    t->SetLetter(c);
    t->SetKind(0);
    t->SetStable(false);
    t->SetOwner(int16_t(seat_));
    t->SetColour(DblCrossDisplay::ColourIn(s, seat_));
    t->SetRackSlot(slot);
    t->SetBoardPos(-1, -1);
    t->SetLit(display && t == display->HeldTile());
    if (!t->dragging) {
      t->SetLayer(DblCrossTileDisp::kRackLayer);
      t->SetHome(SlotX(seat_, s.numPlayers, slot, bombRack), SlotY(seat_, s.numPlayers, slot));
    }
    t->Refresh();
  }
}

DblCrossTileDisp *DblCrossRack::Take(int slot) {
  if (slot < 0 || slot >= kSlots)
    return nullptr;
  DblCrossTileDisp *t = tiles_[slot];
  tiles_[slot] = nullptr;
  return t;
}

void DblCrossRack::SetPickable(bool on) {
  for (DblCrossTileDisp *t : tiles_)
    if (t)
      t->SetPickable(on);
}

void DblCrossRack::Clear() {
  for (DblCrossTileDisp *&t : tiles_)
    DblCrossDisplay::DeleteTile(t);
}

int DblCrossRack::Count() const {
  int n = 0;
  for (DblCrossTileDisp *t : tiles_)
    n += t != nullptr;
  return n;
}

void DblCrossRack::ShowTiles(bool show) {
  for (DblCrossTileDisp *t : tiles_)
    if (t)
      show ? t->Refresh() : t->HideAll();
}

void DblCrossRack::SendHome(DblCrossTileDisp *t, int seated, bool bombRack) {
  if (!t)
    return;
  t->dragging = false;
  t->SetLayer(DblCrossTileDisp::kRackLayer);
  t->SetHome(SlotX(seat_, seated, t->GetRackSlot(), bombRack), SlotY(seat_, seated, t->GetRackSlot()));
  t->Refresh();
}
