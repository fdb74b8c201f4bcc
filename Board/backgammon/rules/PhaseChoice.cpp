/*
 * Sorts the computer side's position into one phase by a chain of tests in which the first match
 * returns, so their order is the priority: moves already planned, then the opening, entering,
 * bearing off and keeping the home closed, and only then the shape of the position. Results stay
 * in StrategyState between calls, which is how a two-part plan begun in one call is continued in
 * the next. ChoosePhase reads the marks and the race flags, so both must be filled in before it
 * runs.
 */
#include "backgammon/rules/PhaseChoice.h"

#include <cstdlib>

namespace backgammon {

namespace {

int Abs(int colour, int rel) { return Relative(colour, rel); }

void CountQuarters(const BackPosition &p, StrategyState &s) {
  for (int colour = 0; colour < 2; ++colour) {
    auto &q = s.quarterStones[colour];
    q = {p.StonesOf(colour, TrayOf(colour)), 0, p.StonesOf(colour, BarOf(colour))};
    for (int rel = 0; rel < kBoardPoints; ++rel) {
      int n = p.StonesOf(colour, Abs(colour, rel));
      // Relative points 12 to 17 belong to none of the three counts, so with 15 stones in play a
      // sum below 15 means some stand there.
      if (rel < 6) q[0] += n;
      else if (rel < 12) q[1] += n;
      else if (rel >= 18) q[2] += n;
    }
  }
}

int LongestPrime(const BackPosition &p) {
  int run = 0;
  for (int point = 0; point < kBoardPoints; ++point) {
    run = p.StonesOf(p.mover, point) >= 2 ? run + 1 : 0;
    if (run > 4) break;
  }
  return run;
}

bool InHome(int colour, int point) { return point >= 0 && point < kBoardPoints && Relative(colour, point) < 6; }

} // namespace

void CountBlots(const BackPosition &p, const BoardMarks &marks, StrategyState &s) {
  s.homeOwnBlots = s.homeOppBlots = 0;
  for (int rel = 0; rel < 6; ++rel) {
    const PointMarks &m = marks[Abs(p.mover, rel)];
    s.homeOwnBlots += m.ownBlot;
    s.homeOppBlots += m.oppBlot;
  }
}

void ReportPipCounts(const BackPosition &p, bool race, StrategyState &s) {
  int light = WeightedCount(p, 1, race), dark = WeightedCount(p, 0, race);
  s.leadCount = std::abs(light - dark);
  s.leader = light < dark ? 1 : light > dark ? 0 : -1;
  // In a race, a lead of a single pip for the side not on move counts as level; leadCount still
  // says 1.
  if (race && s.leader != p.mover && s.leadCount == 1) s.leader = -1;
}

void ChoosePhase(const BackPosition &p, const BoardMarks &marks, const TurnFlags &flags, RollCounts rolls,
                 StrategyState &s) {
  int own = p.mover, other = OtherColour(own);
  s.oppRearPoint = flags.oppRearPoint;
  ReportPipCounts(p, flags.isRace, s);
  if (flags.gameWon) return;
  CountBlots(p, marks, s);
  s.phase = kGeneral;

  if (s.pendingNext) {
    s.phase = kTwoPartMove;
    return;
  }
  if (s.pendingPlan) {
    s.pendingPlan = false;
    s.phase = kPreparedMove;
    // Set so that the next call returns kTwoPartMove for the second step copied below.
    s.pendingNext = true;
    s.firstFrom = s.plan[0].from;
    s.firstTo = s.plan[0].to;
    s.nextFrom = s.plan[1].from;
    s.nextTo = s.plan[1].to;
    s.plan.fill(PlanStep());
    return;
  }
  if (rolls.mover == 1 && rolls.other == 0) {
    s.phase = kOpening;
    return;
  }
  if (p.StonesOf(own, BarOf(own)) > 0) {
    s.phase = kEntering;
    return;
  }
  if (AllHome(p)) {
    s.phase = kBearingOff;
    return;
  }
  if (HomeClosedAgainstBar(p)) {
    s.phase = kKeepClosed;
    return;
  }
  s.prime = LongestPrime(p);
  CountQuarters(p, s);
  const auto &mine = s.quarterStones[own], &theirs = s.quarterStones[other];

  // Running: the back stone escapes with a 6-5.
  int back = Abs(own, 23);
  // From 23 to 12 is 11 pips. A double moves an even distance in two steps, so this mark can only
  // come from a 6-5.
  if (p.StonesOf(own, back) > 0 && marks[back].dest[2] == Abs(own, 12)) {
    s.phase = kTwoPartMove;
    s.pendingNext = false;
    s.firstFrom = back;
    s.nextTo = Abs(own, 12);
    s.firstTo = s.nextFrom = IsRealPoint(marks[back].dest[0]) ? marks[back].dest[0] : marks[back].dest[1];
    return;
  }
  // The last straggler comes in with one die so that the other can bear off.
  bool straggler = (own == 1 ? flags.isRace : true) && mine[0] == 14 && mine[1] == 1;
  if (straggler)
    for (int rel = 6; rel < 12; ++rel) {
      int point = Abs(own, rel);
      const PointMarks &m = marks[point];
      if (!m.ownBlot || !InHome(own, m.dest[0]) || !InHome(own, m.dest[1])) continue;
      // A stone stands exactly where die one bears off, for a 3 on relative point 2, so the
      // straggler takes die two's target instead.
      if (p.dieOne > 0 && p.StonesOf(own, Abs(own, p.dieOne - 1)) > 0) {
        s.firstFrom = point;
        s.firstTo = m.dest[1];
        s.phase = kPreparedMove;
        return;
      }
      if (p.dieTwo > 0 && p.StonesOf(own, Abs(own, p.dieTwo - 1)) > 0) {
        s.firstFrom = point;
        s.firstTo = m.dest[0];
        s.phase = kPreparedMove;
        return;
      }
    }
  // The earlier returns skip this line and leave attackMode from a previous call.
  s.attackMode = mine[0] > 9 || s.homeOppBlots > 1;
  if (p.StonesOf(other, BarOf(other)) > 0 && p.StonesOf(other, TrayOf(other)) > 0) {
    s.phase = kMiddleGame;
    return;
  }
  if (flags.isRace) {
    s.oppRearPoint = own == 1 ? -1 : kBoardPoints;
    s.phase = kRunningHome;
    return;
  }
  if (mine[2] > 0 && theirs[0] == 15) {
    s.phase = kHoldingGame;
    return;
  }
  if (s.prime > 4 || theirs[2] == 0) {
    s.phase = kSafePlay;
    return;
  }
  // A sum of 15 means no stone is on the bar or beyond the outer board.
  s.phase = s.homeOwnBlots == 0 && mine[0] + mine[1] == 15 ? kSafePlay : kMiddleGame;
}

} // namespace backgammon
