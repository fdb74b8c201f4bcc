// A seat's six letter tiles under its panel, in two rows of three.
#pragma once
#include "doublecross/rules/DblCrossState.h"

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
  // Hands the slot's tile over (to the board); the slot is empty after.
  DblCrossTileDisp *Take(int slot);
  void SetPickable(bool on);
  void Clear();
  int Count() const;
  void ShowTiles(bool show);
  // Puts a dragged tile back in its slot.
  void SendHome(DblCrossTileDisp *tile, int seated, bool bombRack);

private:
  int seat_;
  DblCrossTileDisp *tiles_[kSlots] = {};
};
