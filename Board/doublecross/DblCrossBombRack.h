// A seat's two directional bombs, beside its letter rack when directional bombs are in play.
#pragma once
#include "doublecross/rules/DblCrossState.h"

class DblCrossTileDisp;

class DblCrossBombRack {
public:
  static constexpr int kSlots = 2;

  explicit DblCrossBombRack(int seat) : seat_(seat) {}
  ~DblCrossBombRack() { Clear(); }
  DblCrossBombRack(const DblCrossBombRack &) = delete;
  DblCrossBombRack &operator=(const DblCrossBombRack &) = delete;

  static int SlotX(int seat, int seated);
  static int SlotY(int seat, int seated, int slot);
  // The view of a bomb held as 'N' (vertical), 'E' (horizontal) or 'A' (any way); 0 for none.
  static int KindOf(char code);

  void Sync(const DblCrossState &state, bool inPlay);
  DblCrossTileDisp *Tile(int slot) const { return slot >= 0 && slot < kSlots ? tiles_[slot] : nullptr; }
  // As DblCrossRack::SlotOfTile, over the two bomb slots.
  int SlotOfTile(int index) const;
  DblCrossTileDisp *Take(int slot);
  // Puts a tile in an empty slot (a bomb won on the board); a taken slot keeps its tile.
  bool Put(int slot, DblCrossTileDisp *tile);
  void SetPickable(bool on);
  void Clear();
  int Count() const;
  void ShowTiles(bool show);
  void SendHome(DblCrossTileDisp *tile, int seated);

private:
  int seat_;
  DblCrossTileDisp *tiles_[kSlots] = {};
};
