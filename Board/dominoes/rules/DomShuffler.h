// The pick pile: owns the 28 bones, gathers them back before each hand, shuffles them and
// spreads them face down in a heap in the middle of the table.
#pragma once
#include "dominoes/rules/Bone.h"
#include "common/Random.h"

class DominoesTable;

class DomShuffler {
public:
  // Its generator starts from seed 0 and is seeded from the calendar clock at every shuffle.
  explicit DomShuffler(DominoesTable &table);
  ~DomShuffler();
  DomShuffler(const DomShuffler &) = delete;
  DomShuffler &operator=(const DomShuffler &) = delete;

  bool Gather(bool hide);
  bool Shuffle();
  bool Spread();
  static bool Overlaps(const Bone &a, const Bone &b);

  BoneList &List() { return pile_; }
  const BoneList &List() const { return pile_; }
  int Size() const { return static_cast<int>(pile_.size()); }
  Bone *At(int index) const { return index >= 0 && index < Size() ? pile_[index] : nullptr; }
  Bone *const *Owned() const { return owned_; }

private:
  DominoesTable &table_;
  Random random_;
  BoneList pile_;
  Bone *owned_[28] = {};
};
