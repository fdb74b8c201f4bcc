/*
 * Holds a fixed array of line numbers that Add fills and IntersectWith narrows by switching slots
 * off. count_ is the number of used slots, active or not, so a narrowed set keeps its used
 * capacity until Clear.
 */
#include "chess/ChessLineSet.h"

#include "chess/ChessHost.h"

#include <cstdio>

void ChessLineSet::Clear() {
  count_ = 0;
  for (Slot &slot : slots_)
    slot = {0, false};
}

void ChessLineSet::Add(int32_t line) {
  // The room check comes first, so a full set reports even a line it already holds. A deactivated
  // line does not count as held and takes a fresh slot.
  if (count_ >= kCapacity) {
    ChessHost::Debug("adding too many elements.\n");
    return;
  }
  if (!Contains(line))
    slots_[count_++] = {line, true};
}

bool ChessLineSet::Contains(int32_t line) const {
  for (int i = 0; i < count_; ++i)
    if (slots_[i].active && slots_[i].value == line)
      return true;
  return false;
}

bool ChessLineSet::HoldsInAnySlot(int32_t line) const {
  for (int i = 0; i < count_; ++i)
    if (slots_[i].value == line)
      return true;
  return false;
}

void ChessLineSet::IntersectWith(const ChessLineSet &other) {
  for (int i = 0; i < count_; ++i)
    if (slots_[i].active && !other.HoldsInAnySlot(slots_[i].value))
      slots_[i].active = false;
}

int ChessLineSet::CountActive() const {
  int n = 0;
  for (int i = 0; i < count_; ++i)
    n += slots_[i].active;
  return n;
}

int32_t ChessLineSet::FirstActive() const {
  for (int i = 0; i < count_; ++i)
    if (slots_[i].active)
      return slots_[i].value;
  // Zero also stands for no active line; CountActive tells the two apart.
  return 0;
}

void ChessLineSet::Print() const {
  ChessHost::Debug("set (");
  char text[16];
  for (int i = 0; i < count_; ++i)
    if (slots_[i].active) {
      std::snprintf(text, sizeof text, "%d", slots_[i].value);
      ChessHost::Debug(text);
      ChessHost::Debug(", ");
    }
  ChessHost::Debug(")\n");
}
