// One of the 28 points (24 board points, two bars, two trays): the stones on it, most
// recently added first, and where they stand.
#pragma once
#include "backgammon/BackGeometry.h"
#include "voklib/vokobject.h"

#include <cstddef>
#include <vector>

class Stone;

class BackgmnPoint : public vokObject {
public:
  explicit BackgmnPoint(int number) : number_(number) {}
  int GetNumber() const { return number_; }
  int Count() const { return static_cast<int>(stones_.size()); }
  Stone *Top() const { return stones_.empty() ? nullptr : stones_.front(); }
  // Index 0 is the top stone.
  Stone *StoneAt(int index) const {
    return index >= 0 && index < Count() ? stones_[static_cast<std::size_t>(index)] : nullptr;
  }
  void Clear() { stones_.clear(); }
  void Add(Stone *stone) { stones_.insert(stones_.begin(), stone); }
  // Makes a stone of this point its top stone, the others keeping their order.
  void Raise(Stone *stone);

  // Place of the stone at that stack index, 0 the bottom one (on a bar the newest).
  backgammon::ScreenPoint StackPosition(int index) const;
  int StackPriority(int index) const;
  int BarStoneCel(int listIndex) const;
  // Where the next stone to arrive will stand.
  backgammon::ScreenPoint NextPosition() const { return StackPosition(Count()); }
  // Positions, priorities and pictures of every stone; shows the tray's picture.
  void Arrange(vokObject *trayView, bool swapColours);

private:
  int number_;
  std::vector<Stone *> stones_;
};
