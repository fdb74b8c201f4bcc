/*
 * Holds a seat's letter tiles by slot, matches them to the game state and animates newly drawn
 * letters. Sync makes, updates or deletes tiles from the record and must come before StartFeed,
 * because it ends a running feed. StartFeed hides the drawn letters and shows the kept ones at
 * their old places; each FeedStep then moves them on one beat until the tiles are in their own
 * slots. While feedBeats_ is above 0, feedShown_ says where a tile appears, with -1 for one not
 * yet in.
 */
#include "doublecross/DblCrossRack.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossPlayer.h"
#include "doublecross/DblCrossTileDisp.h"

int DblCrossRack::SlotX(int seat, int seated, int slot, bool bombRack) {
  int px, py;
  DblCrossPlayer::PanelPosition(seat, seated, &px, &py);
  const int x = bombRack ? (seat == 0 || seat == 3 ? px + 45 : px + 19) : px + 32;
  // Slots run right along the top row and back left along the lower one: slot 3 is at x + 52 under
  // slot 2, slot 5 at x under slot 0.
  return slot < 3 ? x + 26 * slot : x + 26 * (5 - slot);
}

int DblCrossRack::SlotY(int seat, int seated, int slot) {
  int px, py;
  DblCrossPlayer::PanelPosition(seat, seated, &px, &py);
  return py + 132 + (slot < 3 ? 0 : 26);
}

void DblCrossRack::Sync(const DblCrossState &s, bool bombRack) {
  DblCrossDisplay *display = gDblCrossDisplay;
  feedBeats_ = 0; // the record puts every tile in its slot
  const bool playing = seat_ < s.numPlayers && s.playerKind[seat_] != 0xFF;
  for (int slot = 0; slot < kSlots; ++slot) {
    DblCrossTileDisp *&t = tiles_[slot];
    const char c = playing ? s.rack[seat_][slot] : '-';
    // Anything but a capital letter means an empty slot, and a tile left there is deleted.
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
    // A tile being dragged keeps its place and layer, so a sync does not pull it from the pointer.
    if (!t->dragging) {
      t->SetLayer(DblCrossTileDisp::kRackLayer);
      t->SetHome(SlotX(seat_, s.numPlayers, slot, bombRack), SlotY(seat_, s.numPlayers, slot));
    }
    t->Refresh();
  }
}

int DblCrossRack::NthFilledSlot(DblCrossTileDisp *const *tiles, int slots, int index) {
  // The index drops only at a filled slot, since && stops early on an empty one: with slots 0, 2
  // and 3 filled, index 1 gives 2.
  for (int slot = 0; slot < slots; ++slot)
    if (tiles[slot] && index-- == 0)
      return slot;
  return -1;
}

// The slot forgets the tile without deleting it, so the caller must place or delete it.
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
  feedBeats_ = 0;
}

int DblCrossRack::Count() const {
  int n = 0;
  for (DblCrossTileDisp *t : tiles_)
    n += t != nullptr;
  return n;
}

void DblCrossRack::ShowTiles(bool show) {
  for (int slot = 0; slot < kSlots; ++slot)
    if (DblCrossTileDisp *t = tiles_[slot])
      show && ShownSlot(slot) >= 0 ? t->Refresh() : t->HideAll(); // a letter still to be fed in waits
}

void DblCrossRack::SendHome(DblCrossTileDisp *t, int seated, bool bombRack) {
  if (!t)
    return;
  t->dragging = false;
  t->SetLayer(DblCrossTileDisp::kRackLayer);
  t->SetHome(SlotX(seat_, seated, t->GetRackSlot(), bombRack), SlotY(seat_, seated, t->GetRackSlot()));
  t->Refresh();
}

std::vector<int> DblCrossRack::OccupiedSlots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < kSlots; ++slot)
    if (tiles_[slot])
      slots.push_back(slot);
  return slots;
}

int DblCrossRack::ShownSlot(int slot) const {
  if (slot < 0 || slot >= kSlots || !tiles_[slot])
    return -1;
  return feedBeats_ > 0 ? feedShown_[slot] : slot;
}

void DblCrossRack::ShowAt(DblCrossTileDisp *t, int slot) {
  t->SetHome(SlotX(seat_, feedSeated_, slot, feedBombRack_), SlotY(seat_, feedSeated_, slot));
  t->Refresh();
}

int DblCrossRack::StartFeed(const std::vector<int> &keptSlots, int drawn, int seated, bool bombRack) {
  feedSeated_ = seated;
  feedBombRack_ = bombRack;
  const std::vector<int> now = OccupiedSlots();
  const int n = int(now.size());
  drawn = drawn < 0 ? 0 : drawn > n ? n : drawn;
  const int kept = n - drawn;
  // The record lists the drawn letters first and the kept ones after them; a rack that was
  // already showing the new record keeps its letters where they are.
  const bool moved = int(keptSlots.size()) == kept;
  for (int &shown : feedShown_)
    shown = -1;
  for (int i = 0; i < n; ++i) {
    const int slot = now[i];
    if (i < drawn) {
      tiles_[slot]->HideAll();
    } else {
      feedShown_[slot] = moved ? keptSlots[i - drawn] : slot;
      ShowAt(tiles_[slot], feedShown_[slot]);
    }
  }
  // With the bag run short the drawn letters go on moving right until they meet the kept ones.
  feedBeats_ = drawn == 0 ? 0 : n < kSlots ? kSlots - kept : drawn;
  return feedBeats_;
}

// With kSlots at 6, take a full rack with two letters drawn and the kept ones shown at 0, 1, 3 and
// 4: the first beat moves those to 1, 2, 4 and 5 and brings a letter in at 0; the second puts all
// six in place. The result says whether a letter came in.
bool DblCrossRack::FeedStep() {
  if (feedBeats_ <= 0)
    return false;
  bool came = false;
  int expected = kSlots - 1;
  // Goes from the right so that the kept letters move on before a new one appears; the break lets
  // in only one a beat.
  for (int slot = kSlots - 1; slot >= 0; --slot) {
    if (!tiles_[slot])
      continue;
    int &shown = feedShown_[slot];
    if (shown == -1) {
      shown = 0;
      came = true;
      break;
    }
    if (shown < expected)
      shown = (shown + 1) % kSlots;
    --expected;
  }
  const bool last = --feedBeats_ == 0;
  // On the last beat each tile goes to its own slot, wherever the steps have brought it.
  for (int slot = 0; slot < kSlots; ++slot)
    if (tiles_[slot] && (feedShown_[slot] >= 0 || last))
      ShowAt(tiles_[slot], last ? slot : feedShown_[slot]);
  return came;
}
