// A seat's six letter tiles under its panel, in two rows of three.
#pragma once
#include "doublecross/rules/DblCrossState.h"

#include <vector>

class DblCrossTileDisp;

class DblCrossRack {
public:
  static constexpr int kSlots = 6;

  explicit DblCrossRack(int seat) : seat_(seat) {}
  ~DblCrossRack() { Clear(); }
  DblCrossRack(const DblCrossRack &) = delete;
  DblCrossRack &operator=(const DblCrossRack &) = delete;

  // Slot positions: the rack sits further in when the seat also has a bomb rack.
  static int SlotX(int seat, int seated, int slot, bool bombRack);
  static int SlotY(int seat, int seated, int slot);

  // The tiles follow the seat's rack in the record.
  void Sync(const DblCrossState &state, bool bombRack);
  DblCrossTileDisp *Tile(int slot) const { return slot >= 0 && slot < kSlots ? tiles_[slot] : nullptr; }
  // The slot of the rack's index-th tile, counted in slot order over the slots that hold one
  // (as a play report names the tile played); -1 when there are not that many.
  int SlotOfTile(int index) const { return NthFilledSlot(tiles_, kSlots, index); }
  static int NthFilledSlot(DblCrossTileDisp *const *tiles, int slots, int index);
  // Hands the slot's tile over (to the board); the slot is empty after.
  DblCrossTileDisp *Take(int slot);
  void SetPickable(bool on);
  void Clear();
  int Count() const;
  void ShowTiles(bool show);
  // Puts a dragged tile back in its slot.
  void SendHome(DblCrossTileDisp *tile, int seated, bool bombRack);

  // A refill is fed in at slot 0: each beat the rack moves on one slot to the right and one
  // drawn letter comes in, so the kept letters end packed to the right as the record has them.
  // keptSlots: where the kept letters lay before the draw; call it after Sync with the new
  // letters. Gives the number of beats (one a letter, more when the bag ran short).
  int StartFeed(const std::vector<int> &keptSlots, int drawn, int seated, bool bombRack);
  // One beat; true when a drawn letter came in. The last beat puts every tile in its slot.
  bool FeedStep();
  // Where a tile is shown during the feed, -1 not yet in; its record slot otherwise.
  int ShownSlot(int slot) const;
  std::vector<int> OccupiedSlots() const;

private:
  void ShowAt(DblCrossTileDisp *tile, int slot);

  int seat_;
  DblCrossTileDisp *tiles_[kSlots] = {};
  int feedShown_[kSlots] = {};
  int feedBeats_ = 0, feedSeated_ = 2;
  bool feedBombRack_ = false;
};
