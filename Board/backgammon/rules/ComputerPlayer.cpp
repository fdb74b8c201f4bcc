/*
 * Picks one stone move for the computer by running an ordered list of routines for the current
 * phase until one of them sets a move. ChooseMove drives this: RunPhase calls the routines, they
 * test candidates with TryMove, and the outcome is left in fromPoint, toPoint and moveChosen. The
 * result is then checked against the marks, with the first legal move as the fallback. Moves that
 * need two steps leave their second half in the shared StrategyState, which outlives this object,
 * and a later call plays it. Rules use the mover's relative numbering and convert to absolute
 * points before anything is stored.
 */
#include "backgammon/rules/ComputerPlayer.h"

#include "common/Random.h"

#include <algorithm>
#include <functional>

namespace backgammon {

// Position, marks, state and random source are held by reference and must outlive the object. The
// mover, the other side and the tray are worked out once here, so the position's mover must not
// change while the object is in use. A skill outside 1 to 3 becomes 2.
ComputerPlayer::ComputerPlayer(const BackPosition &p, const BoardMarks &marks, bool isRace, StrategyState &state,
                               int skill, Random &random)
    : p_(p), marks_(marks), isRace_(isRace), s_(state), skill_(skill < 1 || skill > 3 ? 2 : skill),
      random_(random), mover_(p.mover), other_(OtherColour(p.mover)), tray_(TrayOf(p.mover)) {}

// ---- Side-relative operations ----

int ComputerPlayer::RelIndex(int r, int colour) const {
  // A negative colour stands for the mover. Indexes with no point, such as 25, give -1, which the
  // helpers below treat as no stones and no target.
  const int c = colour < 0 ? mover_ : colour;
  if (r >= 0 && r < kBoardPoints) return Relative(c, r);
  if (r == 24) return BarOf(c);
  if (r == 26) return TrayOf(c);
  return -1;
}

// Uses the same Relative call as RelIndex in the opposite direction, which works only because that
// mapping is its own inverse.
int ComputerPlayer::RelOf(int point) const {
  if (point >= 0 && point < kBoardPoints) return Relative(mover_, point);
  if (point == BarOf(mover_)) return 24;
  return -1; // the own tray lies past every point
}

int ComputerPlayer::N(int r) const {
  const int point = A(r);
  return point < 0 ? 0 : p_.StonesOf(mover_, point);
}

bool ComputerPlayer::OppBlotAt(int r) const { return HasOppBlot(A(r)); }
bool ComputerPlayer::EmptyAt(int r) const { return Empty(A(r)); }

bool ComputerPlayer::Empty(int mark) const {
  return mark >= 0 && mark < kBoardPoints && p_.counts[static_cast<std::size_t>(mark)] == 0;
}

// The mark is not always a playable target: it can be negative or carry a conditional offset, so
// callers test it with Real or decode it with Conditional.
int ComputerPlayer::D1(int r) const {
  const int point = A(r);
  return point < 0 ? -1 : marks_[static_cast<std::size_t>(point)].dest[0];
}
int ComputerPlayer::D2(int r) const {
  const int point = A(r);
  return point < 0 ? -1 : marks_[static_cast<std::size_t>(point)].dest[1];
}
int ComputerPlayer::B(int r) const {
  const int point = A(r);
  return point < 0 ? -1 : marks_[static_cast<std::size_t>(point)].dest[2];
}

// The target with the smaller and with the larger die.
int ComputerPlayer::S(int r) const {
  // With dice 2 and 5 and both targets real, S gives the target of the 2 and L that of the 5. If
  // just one die can be played, both return its target, so S equal to L tells EnterFromBar that
  // there is no choice to make.
  const int one = D1(r), two = D2(r);
  if (Real(one) && Real(two)) return p_.dieOne <= p_.dieTwo ? one : two;
  return Real(one) ? one : Real(two) ? two : -1;
}
int ComputerPlayer::L(int r) const {
  const int one = D1(r), two = D2(r);
  if (Real(one) && Real(two)) return p_.dieOne >= p_.dieTwo ? one : two;
  return Real(one) ? one : Real(two) ? two : -1;
}

int ComputerPlayer::Shots(int point) const {
  return point >= 0 && point < kPointCount ? marks_[static_cast<std::size_t>(point)].shots : 0;
}

int ComputerPlayer::Rnd(int n) { return static_cast<int>(random_.Next(static_cast<uint32_t>(n))); }

bool ComputerPlayer::OppOnBar() const { return p_.StonesOf(other_, BarOf(other_)) > 0; }
bool ComputerPlayer::AllOwnHome() const { return AllHomeOf(p_, mover_); }

// True when the point holds an opposing blot and the mover has a stone on every point between it
// and the mover's own end of the board. For mover 1 and a blot on point 2, points 0 and 1 must
// both be held; a blot on point 0 passes at once.
bool ComputerPlayer::HitClearsWay(int point) const {
  if (!HasOppBlot(point)) return false;
  if (mover_ == 1) {
    for (int q = 0; q < point; ++q)
      if (p_.StonesOf(1, q) == 0) return false;
  } else {
    for (int q = 23; q > point; --q)
      if (p_.StonesOf(0, q) == 0) return false;
  }
  return true;
}

int ComputerPlayer::CountBlockedEntryPoints() const {
  // The mover enters on the opponent's home board: absolute points 0 to 5 for side 0 and 18 to 23
  // for side 1. Two or more opposing stones block a point.
  const int first = mover_ == 0 ? 0 : 18;
  int held = 0;
  for (int q = first; q < first + 6; ++q) held += p_.StonesOf(other_, q) >= 2;
  return held;
}

int ComputerPlayer::CountHomeBlots() const {
  int blots = 0;
  for (int r = 0; r < 6; ++r) blots += HasOwnBlot(A(r));
  return blots;
}

bool ComputerPlayer::TraysClose() const {
  const int diff = p_.StonesOf(mover_, tray_) - p_.StonesOf(other_, TrayOf(other_));
  return diff > -3 && diff < 3;
}

// Walks from the mover's own end towards its rear, counting opposing points in a row. A gap resets
// the count until it reaches 6; from then on it stays at 6, and any own stone met further back is
// trapped. If the six points are steps 4 to 9, a stone at step 10 or later counts. Stones on the
// bar are not looked at.
bool ComputerPlayer::IsTrappedBehindPrime() const {
  if (isRace_) return false;
  int run = 0;
  for (int i = 0; i < kBoardPoints; ++i) {
    const int q = mover_ == 0 ? 23 - i : i;
    if (run == 6 && p_.StonesOf(mover_, q) > 0) return true;
    if (run < 6) run = p_.StonesOf(other_, q) >= 2 ? run + 1 : 0;
  }
  return false;
}

// ---- Shared operations ----

void ComputerPlayer::Assert(bool condition, const char *text) {
  // A failed condition is only recorded in the report and execution continues, so callers cannot
  // rely on this to stop a bad value.
  if (!condition) report_.assertions.emplace_back(text);
}

// The basic test of the routines: the target must be a real point and, unless wanted is -1,
// exactly the wanted one. On failure nothing changes, so calls can be chained with || in order of
// preference.
bool ComputerPlayer::TryMove(int from, int to, int wanted) {
  if (!Real(to) || (wanted != -1 && to != wanted)) return false;
  SetMove(from, to);
  return true;
}

void ComputerPlayer::SetMove(int from, int to) {
  Assert(from > -1 && from < 26, "frmPnt > -1 && frmPnt < 26");
  Assert(to > -1 && to < 28, "toPnt > -1 && toPnt < 28");
  fromPoint = from;
  toPoint = to;
  moveChosen = true;
}

bool ComputerPlayer::IsSafeLanding(int point) const {
  if (point == tray_) return true;
  if (point < 0 || point >= kPointCount) return false;
  if (p_.StonesOf(mover_, point) > 0) return true;
  // An empty point needs both no shots and a place outside the own home board; an empty home point
  // is refused even with no shots.
  return Empty(point) && Shots(point) == 0 && RelOf(point) >= 6;
}

bool ComputerPlayer::HasOwnBlot(int point) const {
  return point >= 0 && point < kBoardPoints && marks_[static_cast<std::size_t>(point)].ownBlot;
}
bool ComputerPlayer::HasOppBlot(int point) const {
  return point >= 0 && point < kBoardPoints && marks_[static_cast<std::size_t>(point)].oppBlot;
}

// Plays one stone with the first die and stores its second step. With dice 2 and 5 from 12, it
// goes to 10 now and 10 to 5 is kept for the next call. State is written only after both checks
// pass, so a failed try leaves an earlier plan untouched.
bool ComputerPlayer::TwoPart(int r, int first) {
  const int both = B(r);
  if (!Real(both) || !Play(r, first)) return false;
  s_.pendingNext = true;
  s_.nextFrom = first;
  s_.nextTo = both;
  return true;
}

bool ComputerPlayer::TwoPartEither(int r) { return TwoPart(r, D1(r)) || TwoPart(r, D2(r)); }

bool ComputerPlayer::PlayAndPrepare(int r, int mark, int r2, int nextMark) {
  // The second stone's target is judged by the marks as they are before the first move. It is
  // checked again in ChooseMove when its turn comes.
  if (!Real(nextMark) || !Play(r, mark)) return false;
  s_.pendingNext = true;
  s_.nextFrom = A(r2);
  s_.nextTo = nextMark;
  return true;
}

// Brings a stone to relative point t. With m equal to 1 a single die must reach it; otherwise one
// stone must get there with both dice. k picks the source: 3 takes spares, 0 takes blots and then
// spares, any other value takes blots. The nearest source is tried first.
bool ComputerPlayer::CoverPoint(int t, int m, int k) {
  if (t < 0 || t > 27) return false;
  const int target = A(t);
  auto kindOf = [&](int r, int kind) { return kind == 1 ? Blot(r) : Spare(r); };
  const int kinds[2] = {k == 3 ? 3 : 1, k == 0 ? 3 : -1};
  if (m != 1) {
    for (int kind : kinds) {
      if (kind < 0) continue;
      for (int r = t + 1; r <= 23; ++r) {
        if (!kindOf(r, kind) || B(r) != target) continue;
        if (TwoPart(r, D1(r)) || TwoPart(r, D2(r))) return true;
      }
    }
    return false;
  }
  for (int kind : kinds) {
    if (kind < 0) continue;
    for (int r = t + 1; r <= 23; ++r)
      if (kindOf(r, kind) && (TryMove(A(r), D1(r), target) || TryMove(A(r), D2(r), target))) return true;
  }
  // Pairs come last, and only for k 0, because taking a stone from one breaks a made point and
  // leaves a blot.
  if (k == 0)
    for (int r = t + 1; r <= 23; ++r)
      if (Pair(r) && (TryMove(A(r), D1(r), target) || TryMove(A(r), D2(r), target))) return true;
  return false;
}

// Makes point t with two stones, so at least two moves must be left. Method 1 takes both from one
// point on a double. The others combine two points: 2 blot and blot, 3 blot and spare, 4 spare and
// spare, 5 blot and pair, 6 spare and pair. A limit other than -1 allows a pair to be broken only
// above that point.
bool ComputerPlayer::MakePoint(int t, int method, int limit) {
  if (p_.movesLeft < 2 || t < 0 || t > 27 || method < 1 || method > 6) return false;
  s_.nextFrom = s_.nextTo = -1;
  const int target = A(t);
  auto pairAbove = [&](int r) { return Pair(r) && (limit == -1 || r > limit); };
  if (method == 1) {
    if (!p_.doubles) return false;
    auto qualifies = [&](int r) { return N(r) >= 4 || pairAbove(r); };
    for (int r = t + 1; r <= 23; ++r)
      if (qualifies(r) && D2(r) == target && Play(r, target)) {
        s_.pendingNext = true;
        s_.nextFrom = A(r);
        s_.nextTo = target;
        return true;
      }
    // Two stones that are each two steps away use up the whole double. With threes from 10 to 4,
    // the moves are 10 to 7 now, 7 to 4 next, and then the same two again from the plan.
    if (p_.movesLeft != 4) return false;
    for (int r = t + 1; r <= 23; ++r) {
      const int step = D2(r);
      if (!qualifies(r) || B(r) != target || !Real(step) || !Play(r, step)) continue;
      s_.pendingNext = s_.pendingPlan = true;
      s_.nextFrom = step;
      s_.nextTo = target;
      s_.plan[0] = {A(r), step, 0};
      s_.plan[1] = {step, target, 0};
      return true;
    }
    return false;
  }
  if (method == 2 && p_.doubles) return false;
  // The kinds of the two source points.
  auto first = [&](int r) { return method == 2 || method == 3 || method == 5 ? Blot(r) : Spare(r); };
  auto second = [&](int r) {
    switch (method) {
    case 2: return Blot(r);
    case 3: case 4: return Spare(r);
    default: return pairAbove(r);
    }
  };
  for (int a = t + 1; a <= 23; ++a) {
    if (!first(a)) continue;
    for (int b = t + 1; b <= 23; ++b) {
      if (b == a || !second(b)) continue;
      // One source must fit die one and the other die two, so both orders are tried. With 3 and 1
      // and target 4, the stones come from 7 and 5. The stone from b moves now and the one from a
      // is prepared.
      if (D1(a) == target && D2(b) == target && PlayAndPrepare(b, target, a, target)) return true;
      if (D2(a) == target && D1(b) == target && PlayAndPrepare(b, target, a, target)) return true;
    }
  }
  return false;
}

// ---- The dispatcher ----

// A routine that the dispatcher runs starts from the opponent's rearmost point in our
// numbering (-1 behind every point: on its bar or in the race); a change a routine made to it
// goes with the routine.
void ComputerPlayer::ResetRear() {
  R = s_.oppRearPoint >= 0 && s_.oppRearPoint < kBoardPoints ? RelOf(s_.oppRearPoint) : -1;
}

// Does nothing once a move is chosen, so the order of calls in RunPhase is the order of priority.
void ComputerPlayer::Routine(void (ComputerPlayer::*routine)()) {
  if (moveChosen) return;
  ResetRear();
  (this->*routine)();
}

void ComputerPlayer::RunPhase() {
  using C = ComputerPlayer;
  // Does the same job as Routine for HitInRange, which takes arguments and so cannot go through
  // the member pointer.
  auto hitInRange = [&](int a, int b, bool quiet) {
    if (moveChosen) return;
    ResetRear();
    HitInRange(a, b, quiet);
  };
  switch (s_.phase) {
  case kOpening:
    Routine(&C::PlayOpening);
    break;
  case kBearingOff:
    Routine(&C::BearOff);
    if (!isRace_) {
      Routine(&C::SaveBlots);
      Routine(&C::HitAndCover);
    }
    break;
  case kEntering:
    Routine(&C::EnterFromBar);
    if (moveChosen && CountBlockedEntryPoints() > 2) report_.blockedEntry = true;
    break;
  case kMiddleGame:
    Routine(&C::HitFromBehind);
    Routine(&C::MakeHomePoints);
    // A second try at home points with the attack flag off. The flag is kept in the strategy
    // state, so clearing it also affects later calls.
    if (s_.attackMode && !isRace_) {
      s_.attackMode = false;
      Routine(&C::MakeHomePoints);
    }
    hitInRange(23, 5, false);
    Routine(&C::SaveBlots);
    if (skill_ == 1) Routine(&C::HitAndCover);
    Routine(&C::BringBuildersDown);
    Routine(&C::RunBackStones);
    Routine(&C::HitAndCover);
    Routine(&C::PlayGeneral);
    break;
  case kRunningHome:
    Routine(&C::RunHome);
    break;
  case kSafePlay: {
    Routine(&C::ExtendPrime);
    const int homeBlots = CountHomeBlots();
    // With no own blot at home the hit is always tried, with one only if the mover is not the
    // leader, and with two or more not at all.
    if ((s_.leader != mover_ && homeBlots < 2) || homeBlots == 0) hitInRange(23, 5, true);
    Routine(&C::SaveBlots);
    if (s_.quarterStones[static_cast<std::size_t>(mover_)][2] > 0) {
      Routine(&C::EscapeBackStones);
      s_.attackMode = true;
      Routine(&C::MakeHomePoints);
      Routine(&C::RunBackStones);
    }
    Routine(&C::BringBuildersDown);
    Routine(&C::EscapeSpares);
    Routine(&C::HitAndCover);
    s_.attackMode = true;
    Routine(&C::MakeHomePoints);
    Routine(&C::PlayGeneral);
    break;
  }
  case kHoldingGame:
    hitInRange(23, 17, true);
    Routine(&C::HoldAndRun);
    s_.attackMode = true;
    Routine(&C::MakeHomePoints);
    s_.attackMode = false;
    Routine(&C::PlayOnlyOrSafe);
    break;
  case kPreparedMove:
    fromPoint = s_.firstFrom;
    toPoint = s_.firstTo;
    moveChosen = true;
    break;
  case kTwoPartMove:
    // Two calls play the whole move. Without a pending half the first part is played and the flag
    // set; the next call finds the flag, plays the second part and clears it.
    if (s_.pendingNext) {
      Assert(s_.nextFrom != -1 && s_.nextFrom < 28, "nextFrom != -1 && nextFrom < 28");
      fromPoint = s_.nextFrom;
      toPoint = s_.nextTo;
      s_.pendingNext = false;
    } else {
      Assert(s_.firstFrom != -1 && s_.nextFrom < 28, "firstFrom != -1 && nextFrom < 28");
      fromPoint = s_.firstFrom;
      toPoint = s_.firstTo;
      s_.pendingNext = true;
    }
    moveChosen = true;
    break;
  case kKeepClosed:
    // Skill 2 and 3 always try to keep the board closed and draw no random number; skill 1 skips
    // the routine when the draw is 0.
    if (skill_ >= 2 || Rnd(2) != 0) Routine(&C::KeepBoardClosed);
    Routine(&C::HitAndCover);
    Routine(&C::PlayGeneral);
    break;
  default:
    Routine(&C::MakeHomePoints);
    Routine(&C::RunBackStones);
    hitInRange(23, 5, false);
    Routine(&C::HitAndCover);
    Routine(&C::RunHome);
    break;
  }
}

std::optional<MarkedMove> ComputerPlayer::ChooseMove() {
  fromPoint = toPoint = -1;
  moveChosen = false;
  RunPhase();
  if (!moveChosen) Routine(&ComputerPlayer::PlayFirstLegal);
  if (!moveChosen) {
    Assert(false, "false");
    return std::nullopt;
  }
  Assert(fromPoint > -1 && fromPoint < 26, "fromPoint > -1 && fromPoint < 26");
  Assert(toPoint > -1 && toPoint < 28, "toPoint > -1 && toPoint < 28");
  // A prepared or unchecked choice that the marks do not allow gives way to the first
  // legal move; a plan built on it is dropped.
  int slot = LegalSlot(p_, marks_, fromPoint, toPoint);
  // Opening and stored moves are set without looking at the marks, so this is where an unplayable
  // one is caught. Dropping the pending half and the plan matters because they assume the rejected
  // move was made. The namespace is spelled out since the member function of the same name would
  // hide the free one.
  if (slot < 0) {
    report_.fellBack = true;
    s_.pendingNext = s_.pendingPlan = false;
    s_.nextFrom = s_.nextTo = -1;
    auto legal = backgammon::PlayFirstLegal(p_, marks_);
    if (!legal) return std::nullopt;
    fromPoint = legal->from;
    toPoint = legal->to;
    slot = legal->slot;
  }
  // After such a hit the stored second half is given up, so the other die is no longer tied to it.
  // Doubles keep theirs.
  if (!p_.doubles && s_.pendingNext && HitClearsWay(toPoint)) {
    s_.pendingNext = false;
    s_.nextFrom = s_.nextTo = -1;
  }
  return MarkedMove{fromPoint, slot, toPoint};
}

// ---- Opening, entering, the closed board and the last resort ----

void ComputerPlayer::PlayFirstLegal() {
  if (moveChosen) return;
  // While a stone is on the bar no other stone may move, so the method returns here even if
  // neither die enters.
  if (N(24) > 0) {
    if (TryMove(A(24), D1(24))) return;
    TryMove(A(24), D2(24));
    return;
  }
  for (int r = 23; r >= 0; --r)
    if (Own(r) && (Play(r, D1(r)) || Play(r, D2(r)))) return;
}

namespace {
// Two moves in relative numbering: x1 to y1 is played now and x2 to y2 is stored as the pending
// half. When y1 equals x2, as in 12 to 7 and 7 to 2, one stone makes both.
struct OpeningPlay {
  int x1, y1, x2, y2;
};

OpeningPlay OpeningEntry(int a, int b, int skill, const std::function<int(int)> &rnd);
} // namespace

void ComputerPlayer::PlayOpening() {
  if (moveChosen) return;
  // The larger die goes first because the table is keyed by larger times ten plus smaller; a roll
  // of 3 and 6 is looked up as 63.
  const int a = std::max(p_.dieOne, p_.dieTwo), b = p_.doubles ? a : std::min(p_.dieOne, p_.dieTwo);
  const OpeningPlay play = OpeningEntry(a, b, skill_, [this](int n) { return Rnd(n); });
  // A negative entry means the roll is not in the table. moveChosen stays false and ChooseMove
  // falls back to the first legal move.
  if (play.x1 < 0) return;
  fromPoint = A(play.x1);
  toPoint = A(play.y1);
  moveChosen = true;
  s_.pendingNext = true;
  s_.nextFrom = A(play.x2);
  s_.nextTo = A(play.y2);
}

namespace {
// In every entry the two steps add up to the dice rolled, which an edit must preserve. Some rolls
// vary by skill or by a draw: for 52, skill 3 always brings down two stones from 12, skill 2 does
// so on a draw of 0, and otherwise one stone runs from 12 by 7 to 5.
OpeningPlay OpeningEntry(int a, int b, int skill, const std::function<int(int)> &rnd) {
  switch (a * 10 + b) {
  case 66: return {12, 6, 23, 17};
  case 55:
    if (skill == 1 && rnd(4) == 1) return {12, 7, 12, 7};
    return {12, 7, 7, 2};
  case 44:
    if (skill == 1) return {23, 19, 19, 15};
    return skill == 2 ? OpeningPlay{12, 8, 8, 4} : OpeningPlay{12, 8, 23, 19};
  case 33: return {7, 4, 5, 2};
  case 22: return {12, 10, 5, 3};
  case 11: return {7, 6, 5, 4};
  case 65: return {23, 17, 17, 12};
  case 64: return {23, 17, 17, 13};
  case 63:
    if (skill == 3 && rnd(3) < 2) return {23, 17, 12, 9};
    return {23, 17, 17, 14};
  case 62: return skill == 3 ? OpeningPlay{23, 17, 12, 10} : OpeningPlay{23, 17, 17, 15};
  case 61: return skill == 1 ? OpeningPlay{23, 17, 23, 22} : OpeningPlay{12, 6, 7, 6};
  case 54: return skill == 3 ? OpeningPlay{12, 7, 12, 8} : OpeningPlay{23, 19, 19, 14};
  case 53: return skill == 1 ? OpeningPlay{23, 20, 20, 15} : OpeningPlay{7, 2, 5, 2};
  case 52:
    if (skill == 3 || (skill == 2 && rnd(2) == 0)) return {12, 7, 12, 10};
    return {12, 7, 7, 5};
  case 51:
    if (skill == 3) return {12, 7, 23, 22};
    return rnd(2) != 0 ? OpeningPlay{23, 22, 22, 17} : OpeningPlay{12, 7, 23, 22};
  case 43: return skill == 3 ? OpeningPlay{12, 8, 12, 9} : OpeningPlay{23, 19, 23, 20};
  case 42: return {7, 3, 5, 3};
  case 41:
    if (skill == 3 && rnd(3) >= 2) return {12, 8, 23, 22};
    return {12, 8, 8, 7};
  case 32: return skill == 3 ? OpeningPlay{12, 9, 12, 10} : OpeningPlay{12, 9, 9, 7};
  case 31: return {7, 4, 5, 4};
  case 21: return skill == 1 ? OpeningPlay{23, 21, 23, 22} : OpeningPlay{12, 10, 23, 22};
  default: return {-1, -1, -1, -1};
  }
}

// The point that a conditional mark (possible after another move of the turn) names.
int Conditional(int mark) {
  // The higher offset has to be tested first, since a mark in that range also passes the lower
  // test and would decode to the wrong point. Plain and negative marks give -1.
  if (mark >= kConditionalDieTwoFirst) return IsRealPoint(mark - kConditionalDieTwoFirst) ? mark - kConditionalDieTwoFirst : -1;
  if (mark >= kConditional) return IsRealPoint(mark - kConditional) ? mark - kConditional : -1;
  return -1;
}
} // namespace

void ComputerPlayer::EnterFromBar() {
  if (moveChosen || N(24) == 0) return;
  const int bar = A(24), e1 = D1(24), e2 = D2(24);
  if (p_.doubles) {
    if (TryMove(bar, L(24))) return;
  } else if (Real(L(24)) && L(24) == S(24) && TryMove(bar, L(24))) {
    return;
  }
  // From here on both dice can enter and the preferences run in order: hit a blot, cover an own
  // blot, go on to a hit with the same stone, then land on a point already held.
  for (int r = 23; r >= 18; --r)
    if (OppBlotAt(r) && (TryMove(bar, e1, A(r)) || TryMove(bar, e2, A(r)))) return;
  for (int r = 23; r >= 18; --r)
    if (Blot(r) && (TryMove(bar, e1, A(r)) || TryMove(bar, e2, A(r)))) return;
  if (N(24) == 1 && Real(B(24)) && Hits(B(24)) && TwoPart(24, L(24))) return;
  for (int r = 23; r >= 18; --r)
    if (Own(r) && (TryMove(bar, e1, A(r)) || TryMove(bar, e2, A(r)))) return;
  // Looks for an own stone that can meet the entering one. If die one is 1 and die two is 3, the
  // bar stone enters on 21 with the 3 and a stone on 22 joins it with the 1. So when die one's
  // mark matches, the stone enters with die two, and the reverse. Pairs are skipped to keep made
  // points whole.
  for (int r = 23; r >= 18; --r) {
    if (!Blot(r) && !Spare(r)) continue;
    const int c1 = Conditional(D1(r)), c2 = Conditional(D2(r));
    if (Real(c1) && c1 == e2 && TryMove(bar, e2)) return;
    if (Real(c2) && c2 == e1 && TryMove(bar, e1)) return;
  }
  for (int r = 23; r >= 0; --r) {
    if (!Blot(r) && !Spare(r)) continue;
    if (Hits(Conditional(D1(r))) && TryMove(bar, e2)) return;
    if (Hits(Conditional(D2(r))) && TryMove(bar, e1)) return;
  }
  // Enters with one die so that the other can cover an own blot lying behind the opponent's
  // rearmost point R. Blots are used as cover first; spares are considered from skill 2 up.
  auto coverWithOtherDie = [&](bool spares) {
    for (int r = 23; r > R; --r) {
      if (!Blot(r)) continue;
      for (int r2 = r; r2 <= 23; ++r2) {
        if (spares ? !Spare(r2) : !Blot(r2)) continue;
        if (Conditional(D1(r2)) == A(r) && TryMove(bar, e2)) return true;
        if (Conditional(D2(r2)) == A(r) && TryMove(bar, e1)) return true;
      }
    }
    return false;
  };
  if (coverWithOtherDie(false)) return;
  if (skill_ >= 2 && coverWithOtherDie(true)) return;
  // Skill 3 also enters so that the remaining die can bring such a blot to an acceptable landing
  // or past R.
  if (skill_ == 3)
    for (int r = 23; r > R; --r) {
      if (!Blot(r)) continue;
      const int c1 = Conditional(D1(r)), c2 = Conditional(D2(r));
      if (Real(c1) && (IsSafeLanding(c1) || Passes(c1)) && TryMove(bar, e2)) return;
      if (Real(c2) && (IsSafeLanding(c2) || Passes(c2)) && TryMove(bar, e1)) return;
    }
  TryMove(bar, L(24));
}

void ComputerPlayer::KeepBoardClosed() {
  if (moveChosen) return;
  for (int r = 23; r >= 6; --r) {
    if (!Own(r)) continue;
    // Checks that the rest of the turn can be played by stones outside the home board: one stone
    // with the last move, one stone with both dice, or two stones with a die each.
    bool found = (p_.movesLeft == 1 && Real(L(r))) || Real(B(r));
    for (int r2 = 6; r2 < r && !found; ++r2)
      found = Own(r2) && ((Real(D1(r)) && Real(D2(r2))) || (Real(D2(r)) && Real(D1(r2))));
    if (found) {
      // The search only answers whether this is possible. PlayFirstLegal picks the move, and as it
      // scans down from 23 it reaches the outside stones before those at home.
      PlayFirstLegal();
      return;
    }
  }
}

} // namespace backgammon
