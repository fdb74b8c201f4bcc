/*
 * Works out where the stones of the side to move may go, by trying steps on copies of the
 * position. MarkMoves clears the marks and fills in flags, shots and reachable destinations.
 * EnforceDiceRule needs those marks first, since it builds a second set under the rule of playing
 * as many dice as possible and strikes out real destinations that differ. Both sets come from
 * MarkDestinations, whose legalOnly switch selects the plain step test or IsLegalFirstStep, which
 * in turn leans on the recursive search in MaxPlayable.
 */
#include "backgammon/rules/MarkMoves.h"

#include <algorithm>

namespace backgammon {

// A die at 0 is already spent. The larger die is taken for a double because one of the two may be
// 0 while moves remain, so 0-4 with two moves left yields 4, 4.
DiceLeft DiceLeft::Of(const BackPosition &p) {
  DiceLeft d;
  if (p.doubles) {
    int value = std::max(p.dieOne, p.dieTwo);
    if (value > 0)
      for (int i = 0; i < std::min(p.movesLeft, 4); ++i) d.values[d.count++] = value;
    return d;
  }
  if (p.movesLeft <= 0) return d;
  if (p.dieOne > 0) d.values[d.count++] = p.dieOne;
  if (p.dieTwo > 0) d.values[d.count++] = p.dieTwo;
  return d;
}

namespace {

DiceLeft Without(const DiceLeft &d, int index) {
  DiceLeft r;
  for (int i = 0; i < d.count; ++i)
    if (i != index) r.values[r.count++] = d.values[i];
  return r;
}

bool MoverHasStone(const BackPosition &p, int point) { return p.StonesOf(p.mover, point) > 0; }

} // namespace

int MaxPlayable(const BackPosition &p, const DiceLeft &dice) {
  int best = 0;
  for (int i = 0; i < dice.count; ++i) {
    // Equal dice sit side by side, so a repeated value would only search the same tree again.
    if (i > 0 && dice.values[i] == dice.values[i - 1]) continue;
    int pips = dice.values[i];
    for (int source = 0; source <= kBarDark; ++source) {
      if (!CanStep(p, source, pips)) continue;
      BackPosition next = p;
      ApplyStep(next, source, pips);
      best = std::max(best, 1 + MaxPlayable(next, Without(dice, i)));
      // No order can beat playing all the dice, so the search stops here.
      if (best == dice.count) return best;
    }
  }
  return best;
}

bool IsLegalFirstStep(const BackPosition &p, int source, int pips) {
  if (!CanStep(p, source, pips)) return false;
  DiceLeft dice = DiceLeft::Of(p);
  int index = -1;
  for (int i = 0; i < dice.count; ++i)
    if (dice.values[i] == pips) index = i;
  if (index < 0) return false;
  int most = MaxPlayable(p, dice);
  BackPosition next = p;
  ApplyStep(next, source, pips);
  if (1 + MaxPlayable(next, Without(dice, index)) != most) return false;
  // With 6-5 and room for only one of them, a 5 is refused as long as some stone could play the 6;
  // if none can, the 5 stands.
  if (most == 1 && dice.count == 2 && dice.values[0] != dice.values[1]) {
    int larger = std::max(dice.values[0], dice.values[1]);
    if (pips != larger)
      for (int s = 0; s <= kBarDark; ++s)
        if (CanStep(p, s, larger)) return false;
  }
  return true;
}

namespace {

void MarkFlags(const BackPosition &p, BoardMarks &marks) {
  int other = OtherColour(p.mover);
  for (int point = 0; point < kBoardPoints; ++point) {
    int theirs = p.StonesOf(other, point), ours = p.StonesOf(p.mover, point);
    marks[point].blocked = theirs >= 2;
    marks[point].oppBlot = theirs == 1;
    marks[point].ownBlot = ours == 1;
  }
}

// The target after `steps` steps of `pips` by one stone, each step allowed where it stands
// (-1 when one is not, or when an earlier step already reached the tray).
int ChainTarget(BackPosition p, int source, int pips, int steps, bool legalOnly) {
  int at = source;
  for (int k = 0; k < steps; ++k) {
    if (at == TrayOf(p.mover)) return -1;
    if (legalOnly ? !IsLegalFirstStep(p, at, pips) : !CanStep(p, at, pips)) return -1;
    int next = TargetPoint(p, at, pips);
    ApplyStep(p, at, pips);
    // The die has to be spent on the copy as well, or IsLegalFirstStep would judge the following
    // step with too many dice left.
    UseDie(p, pips);
    at = next;
  }
  return at;
}

// One stone with both dice, die `first` before the other: the landing point or -1.
int CombinedTarget(const BackPosition &p, int source, int first, int second, bool legalOnly) {
  if (legalOnly ? !IsLegalFirstStep(p, source, first) : !CanStep(p, source, first)) return -1;
  int middle = TargetPoint(p, source, first);
  if (middle == TrayOf(p.mover)) return -1;
  BackPosition next = p;
  ApplyStep(next, source, first);
  UseDie(next, first);
  if (legalOnly ? !IsLegalFirstStep(next, middle, second) : !CanStep(next, middle, second)) return -1;
  return TargetPoint(next, middle, second);
}

// Whether a step not possible now becomes possible after other moves of this turn.
bool PossibleLater(const BackPosition &p, int source, int pips, int depth) {
  if (depth <= 0) return false;
  DiceLeft dice = DiceLeft::Of(p);
  bool usedOwnDie = false;
  for (int i = 0; i < dice.count; ++i) {
    int other = dice.values[i];
    // One die of the step's own value stays for the step itself.
    if (other == pips && !usedOwnDie) {
      usedOwnDie = true;
      // Under a double the entries are equal, so the first one is tried as the other move; the
      // count check below makes sure a die remains for the step.
      if (!p.doubles) continue;
    }
    if (i > 0 && other == dice.values[i - 1]) continue;
    for (int s = 0; s <= kBarDark; ++s) {
      if (!CanStep(p, s, other)) continue;
      BackPosition next = p;
      ApplyStep(next, s, other);
      UseDie(next, other);
      if (DiceLeft::Of(next).count == 0) continue;
      if (CanStep(next, source, pips) || PossibleLater(next, source, pips, depth - 1)) return true;
    }
  }
  return false;
}

void MarkDestinations(const BackPosition &p, BoardMarks &marks, bool legalOnly) {
  for (int source = 0; source <= kBarDark; ++source) {
    if (!MoverHasStone(p, source)) continue;
    auto &dest = marks[source].dest;
    dest.fill(-1);
    if (p.doubles) {
      int d = std::max(p.dieOne, p.dieTwo);
      if (d == 0 || p.movesLeft <= 0) continue;
      dest[1] = ChainTarget(p, source, d, 1, legalOnly);
      if (p.movesLeft > 2) dest[0] = dest[1];
      for (int k = 2; k <= p.movesLeft && k <= 4 && IsRealPoint(dest[k - 1]); ++k)
        dest[k] = ChainTarget(p, source, d, k, legalOnly);
      // This comes after the loop and the copy to dest[0], so a conditional mark is neither
      // extended into a chain nor repeated there. A step that is possible but breaks the dice rule
      // is not made conditional.
      if (dest[1] < 0 && !CanStep(p, source, d) && PossibleLater(p, source, d, p.movesLeft - 1))
        dest[1] = TargetPoint(p, source, d) + kConditional;
      continue;
    }
    int dice[2] = {p.dieOne, p.dieTwo};
    for (int k = 0; k < 2; ++k) {
      if (dice[k] == 0 || p.movesLeft <= 0) continue;
      if (legalOnly ? IsLegalFirstStep(p, source, dice[k]) : CanStep(p, source, dice[k]))
        dest[k] = TargetPoint(p, source, dice[k]);
      else if (p.movesLeft >= 2 && PossibleLater(p, source, dice[k], 1))
        dest[k] = TargetPoint(p, source, dice[k]) + kConditional;
    }
    bool bothLeft = p.dieOne > 0 && p.dieTwo > 0 && p.movesLeft >= 2;
    if (!bothLeft || dest[0] == TrayOf(p.mover) || dest[1] == TrayOf(p.mover)) continue;
    int larger = std::max(p.dieOne, p.dieTwo), smaller = std::min(p.dieOne, p.dieTwo);
    // The order of the dice only changes the halfway point: with 6-5 the stop 6 pips on is tried
    // first, and the one 5 pips on only if that fails.
    int target = CombinedTarget(p, source, larger, smaller, legalOnly);
    if (target < 0) target = CombinedTarget(p, source, smaller, larger, legalOnly);
    dest[2] = target;
  }
}

} // namespace

void MarkMoves(const BackPosition &p, BoardMarks &marks) {
  for (PointMarks &m : marks) {
    m.dest.fill(-1);
    // inContact is left out of the reset, so a value set before the call survives.
    m.blocked = m.oppBlot = m.ownBlot = 0;
    m.shots = 0;
  }
  MarkFlags(p, marks);
  for (int point = 0; point < kBoardPoints; ++point) marks[point].shots = CountShots(p, point);
  MarkDestinations(p, marks, false);
}

void EnforceDiceRule(const BackPosition &p, BoardMarks &marks) {
  BoardMarks legal = marks;
  MarkDestinations(p, legal, true);
  for (int point = 0; point < kPointCount; ++point)
    for (int k = 0; k < 5; ++k) {
      int &mark = marks[point].dest[k];
      // Marks that are not real points stay as they are. A point without a stone of the mover was
      // skipped by MarkDestinations, so its copied marks match.
      if (IsRealPoint(mark) && legal[point].dest[k] != mark) mark = -1;
    }
}

} // namespace backgammon
