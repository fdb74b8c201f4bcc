// The phase that the analysis chooses for a computer side.
#include "backgammon_test_support.h"

#include "backgammon/rules/PhaseChoice.h"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// Runs the analysis and then the phase choice on one position, in that order because the choice
// reads the marks and flags. The state is passed by value, so each call starts from the given plan
// and returns the changed copy. The tests read the phase and prepared moves from that copy, or
// call the counting steps directly.
StrategyState Choose(const BackPosition &p, RollCounts rolls, StrategyState s = {}) {
  BoardMarks marks;
  TurnFlags flags;
  AnalysePosition(p, marks, flags);
  ChoosePhase(p, marks, flags, rolls, s);
  return s;
}

TEST(BackgammonPhase, SimplePhases) {
  BackPosition start = BackPosition::Initial();
  start.mover = 1;
  start.SetRoll(3, 1);
  EXPECT_EQ(Choose(start, {1, 0}).phase, kOpening);
  BackPosition bar = test::MakePosition({{kBarLight, 1, 1}, {5, 1, 14}, {20, 0, 15}}, 1, 3, 1);
  EXPECT_EQ(Choose(bar, {4, 4}).phase, kEntering);
  BackPosition home = test::MakePosition({{5, 1, 10}, {2, 1, 5}, {20, 0, 15}}, 1, 3, 1);
  EXPECT_EQ(Choose(home, {9, 9}).phase, kBearingOff);
  StrategyState pending;
  pending.pendingNext = true;
  // The same position and roll counts gave the opening phase above; a waiting second part goes
  // before it.
  EXPECT_EQ(Choose(start, {1, 0}, pending).phase, kTwoPartMove);
}

TEST(BackgammonPhase, ASixFiveRunsTheBackStoneInTwoParts) {
  BackPosition p = BackPosition::Initial();
  p.mover = 1;
  p.SetRoll(6, 5);
  StrategyState s = Choose(p, {1, 1});
  EXPECT_EQ(s.phase, kTwoPartMove);
  // The choice only fills in the two parts, 23 - 6 = 17 and 17 - 5 = 12; nothing is pending until
  // the first is played.
  EXPECT_FALSE(s.pendingNext);
  EXPECT_EQ(s.firstFrom, 23);
  EXPECT_EQ(s.firstTo, 17);
  EXPECT_EQ(s.nextFrom, 17);
  EXPECT_EQ(s.nextTo, 12);
}

TEST(BackgammonPhase, TheLastStragglerEntersWithTheOtherDie) {
  // Light: a blot on 7, 14 home with stones on 2; a race; 3-2: the blot comes in with the 2.
  BackPosition p = test::MakePosition({{7, 1, 1}, {2, 1, 7}, {4, 1, 7}, {20, 0, 15}}, 1, 3, 2);
  StrategyState s = Choose(p, {9, 9});
  EXPECT_EQ(s.phase, kPreparedMove);
  EXPECT_EQ(s.firstFrom, 7);
  EXPECT_EQ(s.firstTo, 5);
}

TEST(BackgammonPhase, LeadAndBlots) {
  BackPosition p = test::MakePosition({{5, 1, 15}, {18, 0, 15}}, 1, 1, 2);
  StrategyState s;
  ReportPipCounts(p, true, s);
  // Light has 15 stones 6 pips from off, and so has Dark on 18, since 24 - 18 = 6.
  EXPECT_EQ(s.leader, -1); // 90 each
  ReportPipCounts(p, false, s);
  EXPECT_EQ(s.leader, -1);
  p.counts[18] = -14; // one Dark stone a pip farther back: Light leads by 1
  p.counts[17] = -1;
  ReportPipCounts(p, true, s);
  EXPECT_EQ(s.leader, 1);
  EXPECT_EQ(s.leadCount, 1);
  BackPosition q = test::MakePosition({{5, 1, 14}, {4, 1, 1}, {3, 0, 1}, {20, 0, 14}}, 1, 1, 2);
  BoardMarks marks;
  // CountBlots takes the marks as input, so they are made first.
  MarkMoves(q, marks);
  CountBlots(q, marks, s);
  // The single stones on 4 and 3 both stand in Light's home board, one of each colour.
  EXPECT_EQ(s.homeOwnBlots, 1);
  EXPECT_EQ(s.homeOppBlots, 1);
}

} // namespace
} // namespace backgammon
