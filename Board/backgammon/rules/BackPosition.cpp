/*
 * Holds the rules for one stone moved by one die; longer moves are built by repeating them.
 * CanStep judges a step, TargetPoint finds where it lands, ApplyStep moves the stone and UseDie
 * spends the die. ApplyStep and UseDie do not test legality, so CanStep must have passed first.
 */
#include "backgammon/rules/BackPosition.h"

#include <cstdlib>

namespace backgammon {

// The sides mirror each other: counts[i] is the negative of counts[23 - i], and each side adds up
// to 15.
BackPosition BackPosition::Initial() {
  BackPosition p;
  p.counts[0] = -2;
  p.counts[5] = 5;
  p.counts[7] = 3;
  p.counts[11] = -5;
  p.counts[12] = 5;
  p.counts[16] = -3;
  p.counts[18] = -5;
  p.counts[23] = 2;
  return p;
}

int BackPosition::StonesOf(int colour, int point) const {
  int n = counts[point];
  return colour == 1 ? (n > 0 ? n : 0) : (n < 0 ? -n : 0);
}

int BackPosition::OwnerOf(int point) const { return counts[point] > 0 ? 1 : counts[point] < 0 ? 0 : -1; }

void BackPosition::SetRoll(int one, int two) {
  dieOne = one;
  dieTwo = two;
  doubles = one == two;
  movesLeft = doubles ? 4 : 2;
}

int TargetPoint(const BackPosition &p, int source, int pips) {
  if (source < 0 || source >= kPointCount || pips == 0) return -1;
  // The bar lies one step outside the board: a 1 enters on 23 for colour 1 and on 0 for colour 0.
  if (source == kBarLight) return 24 - pips >= 0 ? 24 - pips : -1;
  if (source == kBarDark) return pips - 1 < kPointCount ? pips - 1 : -1;
  if (p.mover == 0) return source + pips >= kBoardPoints ? kTrayDark : source + pips;
  return source - pips < 0 ? kTrayLight : source - pips;
}

int IsOpenPoint(const BackPosition &p, int point) {
  if (point < 0 || point >= kPointCount) return -1;
  return p.StonesOf(OtherColour(p.mover), point) >= 2 ? -1 : point;
}

// Trays are not looked at, so stones already borne off do not stop the rest.
bool AllHomeOf(const BackPosition &p, int colour) {
  if (p.StonesOf(colour, BarOf(colour)) > 0) return false;
  for (int point = 0; point < kBoardPoints; ++point)
    if (Relative(colour, point) > 5 && p.StonesOf(colour, point) > 0) return false;
  return true;
}

bool CanStep(const BackPosition &p, int source, int pips) {
  int colour = p.mover;
  // A die already played is 0 and is refused here.
  if (pips < 1 || pips > 6 || source < 0 || source > kBarDark) return false;
  if (p.StonesOf(colour, source) == 0) return false;
  if (source >= kBoardPoints && source != BarOf(colour)) return false;
  if (source != BarOf(colour) && p.StonesOf(colour, BarOf(colour)) > 0) return false;
  int target = TargetPoint(p, source, pips);
  if (target < 0) return false;
  if (target == TrayOf(colour)) {
    if (!AllHomeOf(p, colour)) return false;
    // Colour 0 on point 21 needs a 3; with a 5 it may leave only if relative points 3 to 5 hold
    // none of its stones.
    int need = Relative(colour, source) + 1;
    if (pips == need) return true;
    // A larger die bears off only from the rearmost point.
    for (int rel = need; rel <= 5; ++rel)
      if (p.StonesOf(colour, Relative(colour, rel)) > 0) return false;
    return true;
  }
  return IsOpenPoint(p, target) == target;
}

void ApplyStep(BackPosition &p, int source, int pips) {
  int colour = p.mover, other = OtherColour(colour);
  int target = TargetPoint(p, source, pips);
  int sign = colour == 1 ? 1 : -1;
  if (target < kBoardPoints && p.StonesOf(other, target) == 1) {
    // Clearing the blot first lets the arriving stone leave exactly one of the mover's here. The
    // bar count keeps the sign of the stone that was hit.
    p.counts[target] = 0;
    p.counts[BarOf(other)] -= sign;
  }
  p.counts[source] -= sign;
  p.counts[target] += sign;
}

void UseDie(BackPosition &p, int pips) {
  if (p.movesLeft <= 0) return;
  --p.movesLeft;
  if (p.doubles) {
    if (p.movesLeft <= 2) p.dieOne = 0;
    if (p.movesLeft == 0) p.dieTwo = 0;
  } else if (p.dieOne == pips) {
    p.dieOne = 0;
  } else {
    p.dieTwo = 0;
  }
}

} // namespace backgammon
