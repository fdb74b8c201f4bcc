// A small set of opening-line numbers whose slots are deactivated, never removed.
#pragma once
#include <cstdint>

class ChessLineSet {
public:
  static constexpr int kCapacity = 60;

  void Clear();
  void Add(int32_t line);
  bool Contains(int32_t line) const;
  // Deactivates every active line that `other` does not hold in any used slot.
  void IntersectWith(const ChessLineSet &other);
  int CountActive() const;
  int32_t FirstActive() const;
  void Print() const;

private:
  bool HoldsInAnySlot(int32_t line) const;

  struct Slot {
    int32_t value;
    bool active;
  };
  int32_t count_ = 0;
  Slot slots_[kCapacity] = {};
};
