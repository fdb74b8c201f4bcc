/*
 * Builds positions for the rules tests and enumerates where a turn can end. Counts are signed
 * throughout: colour 1 is positive and colour 0 negative, which lets one array hold both sides and
 * makes mirroring a change of sign and place. FinalPositions starts Walk, which plays each marked
 * move on a copy and recurses until the turn is over.
 */
#include "backgammon_test_support.h"


namespace backgammon::test {

BackPosition MakePosition(std::initializer_list<Stack> stacks, int mover, int die1, int die2) {
  BackPosition p;
  int onBoard[2] = {};
  for (const Stack &s : stacks) {
    p.counts[s.point] += s.colour == 1 ? s.count : -s.count;
    onBoard[s.colour] += s.count;
  }
  // Whatever is not on the board goes to the tray, so each side's total stays kStonesPerSide.
  p.counts[kTrayLight] += kStonesPerSide - onBoard[1];
  p.counts[kTrayDark] -= kStonesPerSide - onBoard[0];
  p.mover = mover;
  p.SetRoll(die1, die2);
  return p;
}

namespace {

void Walk(const BackPosition &p, std::set<Stones> &finals) {
  BoardMarks marks;
  TurnFlags flags;
  AnalysePosition(p, marks, flags);
  // Different orders of the same moves often end alike; the set keeps one of each.
  if (flags.turnOver || flags.gameWon) {
    finals.insert(p.counts);
    return;
  }
  for (int from = 0; from <= kBarDark; ++from)
    for (int k = 0; k < 5; ++k) {
      int to = marks[from].dest[k];
      // LegalSlot names one slot for a pair of points, so a destination marked in two slots is
      // played only once.
      if (!IsRealPoint(to) || LegalSlot(p, marks, from, to) != k) continue;
      BackPosition next = p;
      if (PlayMarkedMove(next, marks, from, to)) Walk(next, finals);
    }
}

} // namespace

std::set<Stones> FinalPositions(const BackPosition &p) {
  std::set<Stones> finals;
  Walk(p, finals);
  return finals;
}

BackPosition RandomPosition(std::mt19937 &rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  enum Kind { kContact, kBearOff, kBlocked };
  Kind kind = Kind(pick(0, 2));
  BackPosition p;
  int mover = pick(0, 1);
  // The mover is placed first. In a bear-off it has only six points to use, and an opponent
  // already holding them all would leave the placing loop without an end.
  for (int colour : {mover, OtherColour(mover)}) {
    bool moving = colour == mover;
    int sign = colour == 1 ? 1 : -1;
    int onBoard = moving && kind != kContact ? pick(1, kind == kBearOff ? 15 : 3) : kStonesPerSide;
    int bar = kind != kBearOff && pick(0, 4) == 0 ? std::min(onBoard, pick(1, 2)) : 0;
    if (kind == kBearOff && moving) bar = 0;
    // Stones placed in pairs give the opponent made points that block the mover.
    int stack = kind == kBlocked && !moving ? 2 : 1;
    p.counts[BarOf(colour)] = sign * bar;
    p.counts[TrayOf(colour)] = sign * (kStonesPerSide - onBoard);
    for (int placed = bar; placed < onBoard;) {
      int rel = kind == kBearOff && moving ? pick(0, 5) : pick(0, 23);
      int point = Relative(colour, rel);
      int n = std::min(stack, onBoard - placed);
      // A point held by the other colour is drawn again, since placed has not advanced.
      if (p.StonesOf(OtherColour(colour), point) > 0) continue;
      p.counts[point] += sign * n;
      placed += n;
    }
  }
  p.mover = mover;
  p.SetRoll(pick(1, 6), pick(1, 6));
  return p;
}

BackPosition Mirrored(const BackPosition &p) {
  BackPosition m = p;
  // Three stones of colour 1 on point 5, stored as 3, become -3 on point 18. The roll comes over
  // with the copy.
  for (int point = 0; point < kBoardPoints; ++point) m.counts[23 - point] = -p.counts[point];
  m.counts[kBarLight] = -p.counts[kBarDark];
  m.counts[kBarDark] = -p.counts[kBarLight];
  m.counts[kTrayLight] = -p.counts[kTrayDark];
  m.counts[kTrayDark] = -p.counts[kTrayLight];
  m.mover = OtherColour(p.mover);
  return m;
}

} // namespace backgammon::test
