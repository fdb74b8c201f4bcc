/*
 * Turns a drop from one point to another into dice and plays it. LegalSlot finds the mark that
 * allows the drop, SlotSteps turns that slot into an ordered list of dice, and PlayMarkedMove
 * walks the list through CanStep, ApplyStep and UseDie. The marks must belong to the same
 * position, since slots are read against its remaining dice.
 */
#include "backgammon/rules/BackMoves.h"

#include <algorithm>

namespace backgammon {

int LegalSlot(const BackPosition &p, const BoardMarks &marks, int from, int to) {
  if (from < 0 || from > kBarDark || !IsRealPoint(to) || to == kBarLight || to == kBarDark) return -1;
  if (p.StonesOf(p.mover, from) == 0) return -1;
  if (from != BarOf(p.mover) && p.StonesOf(p.mover, BarOf(p.mover)) > 0) return -1;
  const auto &dest = marks[from].dest;
  // A bear-off that either die allows takes the die of its exact distance, else the larger.
  if (to == TrayOf(p.mover) && dest[0] == to && dest[1] == to && !p.doubles) {
    // For colour 1 on point 3 with dice 6 and 4, exact is 4, so slot 1 is returned and the 6 stays
    // for another stone. The plain search below would return slot 0 and spend the 6.
    const int exact = p.mover == 1 ? from + 1 : 24 - from;
    if (exact == p.dieOne) return 0;
    if (exact == p.dieTwo) return 1;
    return p.dieOne >= p.dieTwo ? 0 : 1;
  }
  for (int k = 0; k < 5; ++k)
    if (dest[k] == to) return k;
  return -1;
}

namespace {

// The dice values of a slot's move, in the order they are played.
int SlotSteps(const BackPosition &p, const BoardMarks &marks, int from, int slot, int steps[4]) {
  if (p.doubles) {
    // UseDie zeroes dieOne after the second move of a double, so the larger value is the one still
    // in play. Slots 0 and 1 are one step, slots 2 to 4 that many.
    int d = std::max(p.dieOne, p.dieTwo);
    int n = slot <= 1 ? 1 : slot;
    for (int i = 0; i < n; ++i) steps[i] = d;
    return n;
  }
  if (slot == 0) return steps[0] = p.dieOne, 1;
  if (slot == 1) return steps[0] = p.dieTwo, 1;
  // Both dice: the larger first when its landing point is marked, as the way is shown.
  bool oneFirst = p.dieOne > p.dieTwo ? IsRealPoint(marks[from].dest[0]) : !IsRealPoint(marks[from].dest[1]);
  steps[0] = oneFirst ? p.dieOne : p.dieTwo;
  steps[1] = oneFirst ? p.dieTwo : p.dieOne;
  return 2;
}

} // namespace

int MoveDistance(const BackPosition &p, const BoardMarks &marks, int from, int to) {
  int slot = LegalSlot(p, marks, from, to);
  if (slot < 0) return 0;
  int steps[4], total = 0;
  int n = SlotSteps(p, marks, from, slot, steps);
  // Sums dice, not points crossed: colour 1 bearing off from point 3 with a 6 gives 6.
  for (int i = 0; i < n; ++i) total += steps[i];
  return total;
}

int MoveSteps(const BackPosition &p, const BoardMarks &marks, int from, int to, int steps[4]) {
  const int slot = LegalSlot(p, marks, from, to);
  return slot < 0 ? 0 : SlotSteps(p, marks, from, slot, steps);
}

bool PlayMarkedMove(BackPosition &p, const BoardMarks &marks, int from, int to) {
  int slot = LegalSlot(p, marks, from, to);
  if (slot < 0) return false;
  int steps[4];
  int n = SlotSteps(p, marks, from, slot, steps);
  // A move of both dice whose shown way is closed goes the other way round.
  for (int attempt = 0; attempt < (n == 2 && !p.doubles ? 2 : 1); ++attempt) {
    if (attempt == 1) std::swap(steps[0], steps[1]);
    // Each attempt plays on a copy, so a way blocked halfway leaves p and its dice unchanged.
    BackPosition next = p;
    int at = from;
    bool open = true;
    for (int i = 0; i < n && open; ++i) {
      open = at != TrayOf(p.mover) && CanStep(next, at, steps[i]);
      if (!open) break;
      int land = TargetPoint(next, at, steps[i]);
      ApplyStep(next, at, steps[i]);
      UseDie(next, steps[i]);
      at = land;
    }
    if (open && at == to) {
      p = next;
      return true;
    }
  }
  return false;
}

std::optional<MarkedMove> PlayFirstLegal(const BackPosition &p, const BoardMarks &marks) {
  int colour = p.mover;
  auto tryPoint = [&](int point) -> std::optional<MarkedMove> {
    if (p.StonesOf(colour, point) == 0) return std::nullopt;
    for (int k : {0, 1, 2, 3, 4})
      if (IsRealPoint(marks[point].dest[k]) && LegalSlot(p, marks, point, marks[point].dest[k]) >= 0)
        return MarkedMove{point, k, marks[point].dest[k]};
    return std::nullopt;
  };
  if (auto m = tryPoint(BarOf(colour))) return m;
  // Relative is its own inverse, so for colour 0 this runs from point 0 up to 23.
  for (int rel = 23; rel >= 0; --rel)
    if (auto m = tryPoint(Relative(colour, rel))) return m;
  return std::nullopt;
}

} // namespace backgammon
