// Tables of the rules' edge cases: the start, targets, shots, bearing off, the bar, the dice
// rule, conditional marks, scoring.
#include "backgammon_test_support.h"

#include "backgammon/rules/BackMoves.h"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using test::MakePosition;

BoardMarks Analysed(const BackPosition &p, int *result = nullptr) {
  BoardMarks marks;
  TurnFlags flags;
  int r = AnalysePosition(p, marks, flags);
  if (result) *result = r;
  return marks;
}

TEST(BackgammonRules, StartingPosition) {
  BackPosition p = BackPosition::Initial();
  const int expected[][2] = {{0, -2}, {5, 5}, {7, 3}, {11, -5}, {12, 5}, {16, -3}, {18, -5}, {23, 2}};
  int light = 0, dark = 0;
  for (int point = 0; point < kPointCount; ++point) {
    light += p.StonesOf(1, point);
    dark += p.StonesOf(0, point);
  }
  EXPECT_EQ(light, 15);
  EXPECT_EQ(dark, 15);
  for (auto [point, count] : expected) EXPECT_EQ(p.counts[point], count) << point;
  EXPECT_EQ(PipCount(p, 0), 167);
  EXPECT_EQ(PipCount(p, 1), 167);
}

TEST(BackgammonRules, TargetPoints) {
  struct Case {
    int mover, source, pips, target;
  } cases[] = {{1, 24, 6, 18}, {0, 25, 6, 5}, {1, 3, 5, kTrayLight}, {0, 3, 5, 8},
               {0, 20, 4, kTrayDark}, {1, 3, 0, -1}, {1, 30, 2, -1}, {1, 24, 1, 23}, {0, 25, 1, 0}};
  for (const Case &c : cases) {
    BackPosition p;
    p.mover = c.mover;
    EXPECT_EQ(TargetPoint(p, c.source, c.pips), c.target) << c.source << " " << c.pips;
  }
}

TEST(BackgammonRules, ShotsAtALoneBlotOutOf36) {
  const int shots[25] = {0, 11, 12, 14, 15, 15, 17, 6, 6, 5, 3, 2, 3, 0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0, 1};
  for (int distance = 1; distance <= 24; ++distance) {
    // A Light blot on point 23 and one Dark stone `distance` pips before it (24: on its bar).
    int from = distance == 24 ? kBarDark : 23 - distance;
    BackPosition p = MakePosition({{23, 1, 1}, {from, 0, 1}}, 1, 1, 2);
    EXPECT_EQ(CountShots(p, 23), shots[distance]) << "distance " << distance;
  }
  // Made points in the way close the doubles and the combined shots that land on them.
  BackPosition blocked = MakePosition({{23, 1, 1}, {19, 1, 2}, {15, 0, 1}}, 1, 1, 2);
  EXPECT_EQ(CountShots(blocked, 23), 4); // 6-2 and 5-3; 4-4 and 2-2 stop on 19
}

TEST(BackgammonRules, BearingOffTakesTheDiceItsMarksAllow) {
  // Light on points 1 and 0 with 6-4: the stone on 1 goes off with the 6.
  BackPosition p = MakePosition({{1, 1, 1}, {0, 1, 1}, {23, 0, 15}}, 1, 6, 4);
  BoardMarks marks = Analysed(p);
  EXPECT_EQ(MoveDistance(p, marks, 1, kTrayLight), 6);
  ASSERT_TRUE(PlayMarkedMove(p, marks, 1, kTrayLight));
  EXPECT_EQ(p.dieOne, 0);
  EXPECT_EQ(p.dieTwo, 4);

  // A Light stone on point 4 with a double of 2 goes off in three steps of 2.
  BackPosition d = MakePosition({{4, 1, 1}, {0, 1, 1}, {23, 0, 15}}, 1, 2, 2);
  marks = Analysed(d);
  EXPECT_EQ(marks[4].dest[3], kTrayLight);
  EXPECT_EQ(MoveDistance(d, marks, 4, kTrayLight), 6);
  ASSERT_TRUE(PlayMarkedMove(d, marks, 4, kTrayLight));
  EXPECT_EQ(d.movesLeft, 1);
}

// A stone that either die bears off takes the die of its exact distance; the other die stays.
TEST(BackgammonRules, ABearOffBothDiceAllowTakesTheExactDie) {
  struct Case {
    int mover, point, one, two, oneLeft, twoLeft;
  } cases[] = {
      {1, 1, 2, 5, 0, 5}, // Light from point 1 is 2 pips off: die one
      {1, 1, 5, 2, 5, 0}, // die two
      {0, 22, 6, 2, 6, 0}, // Dark from point 22 is 2 pips off
      {0, 20, 4, 6, 0, 6},
  };
  for (const Case &c : cases) {
    // One more stone of the mover on its 1-point, so both dice are played either way.
    const int last = c.mover == 1 ? 0 : 23;
    BackPosition p = MakePosition({{c.point, c.mover, 1}, {last, c.mover, 1}, {c.mover == 1 ? 23 : 0, 1 - c.mover, 15}},
                                  c.mover, c.one, c.two);
    const BoardMarks marks = Analysed(p);
    const int tray = TrayOf(c.mover);
    ASSERT_EQ(marks[c.point].dest[0], tray) << c.point;
    ASSERT_EQ(marks[c.point].dest[1], tray) << c.point;
    EXPECT_EQ(MoveDistance(p, marks, c.point, tray), c.mover == 1 ? c.point + 1 : 24 - c.point);
    ASSERT_TRUE(PlayMarkedMove(p, marks, c.point, tray));
    EXPECT_EQ(p.dieOne, c.oneLeft) << c.point << " " << c.one << "-" << c.two;
    EXPECT_EQ(p.dieTwo, c.twoLeft) << c.point << " " << c.one << "-" << c.two;
  }
}

TEST(BackgammonRules, AHitSendsTheBlotToItsBar) {
  BackPosition p = MakePosition({{10, 1, 2}, {7, 0, 1}, {20, 0, 2}}, 1, 3, 1);
  BoardMarks marks = Analysed(p);
  EXPECT_EQ(marks[7].oppBlot, 1);
  ASSERT_TRUE(PlayMarkedMove(p, marks, 10, 7));
  EXPECT_EQ(p.counts[7], 1);
  EXPECT_EQ(p.counts[kBarDark], -1);
}

TEST(BackgammonRules, StonesOnTheBarMustEnterFirst) {
  BackPosition p = MakePosition({{kBarLight, 1, 1}, {12, 1, 5}, {5, 1, 5}}, 1, 3, 4);
  BoardMarks marks = Analysed(p);
  EXPECT_EQ(marks[kBarLight].dest[0], 21);
  EXPECT_EQ(marks[kBarLight].dest[1], 20);
  EXPECT_EQ(LegalSlot(p, marks, 12, 9), -1);
  EXPECT_EQ(marks[12].dest[0], 9 + kConditional); // possible once the stone has entered
  EXPECT_FALSE(PlayMarkedMove(p, marks, 12, 9));

  // Neither die enters: the turn passes with the bar code and nothing is marked.
  BackPosition shut = MakePosition({{kBarLight, 1, 1}, {12, 1, 5}, {21, 0, 2}, {20, 0, 2}}, 1, 3, 4);
  int result = 0;
  marks = Analysed(shut, &result);
  EXPECT_EQ(result, kCannotEnter);
  for (int point = 0; point < kPointCount; ++point)
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(IsRealPoint(marks[point].dest[k])) << point;
}

TEST(BackgammonRules, OneDieOnlyPlaysTheLarger) {
  struct Case {
    const char *name;
    BackPosition p;
  } cases[] = {
      // The lone stone on 12 reaches 7 or 9 with 5-3, but both ways to 4 are shut.
      {"fourteen off", MakePosition({{12, 1, 1}, {4, 0, 2}, {20, 0, 13}}, 1, 5, 3)},
      {"stones behind", MakePosition({{12, 1, 1}, {0, 1, 2}, {4, 0, 2}, {20, 0, 13}}, 1, 5, 3)},
      {"die two larger", MakePosition({{12, 1, 1}, {4, 0, 2}, {20, 0, 13}}, 1, 3, 5)},
  };
  for (const Case &c : cases) {
    BoardMarks marks = Analysed(c.p);
    int largerSlot = c.p.dieOne > c.p.dieTwo ? 0 : 1;
    EXPECT_EQ(marks[12].dest[largerSlot], 7) << c.name;
    EXPECT_FALSE(IsRealPoint(marks[12].dest[1 - largerSlot])) << c.name;
    EXPECT_EQ(marks[12].dest[2], -1) << c.name;
  }
}

TEST(BackgammonRules, BothDiceMustBePlayedWhenTheyCanBe) {
  // 1-6 for a lone stone on 8: 8 to 2 is shut, so the only play is 8 to 7 to 1.
  BackPosition p = MakePosition({{8, 1, 1}, {2, 0, 2}, {20, 0, 13}}, 1, 1, 6);
  BoardMarks marks = Analysed(p);
  EXPECT_EQ(marks[8].dest[0], 7);
  EXPECT_EQ(marks[8].dest[1], -1); // 8 to 2 is shut
  EXPECT_EQ(marks[8].dest[2], 1);
  auto finals = test::FinalPositions(p);
  EXPECT_EQ(finals.size(), 1u);
}

TEST(BackgammonRules, BearOffWaitsForTheLastStoneOutside) {
  // 1-4: only die two brings the stone on 7 home; the stone on 0 may go off with the 1 later.
  BackPosition p = MakePosition({{7, 1, 1}, {0, 1, 2}, {20, 0, 15}}, 1, 1, 4);
  BoardMarks marks = Analysed(p);
  EXPECT_EQ(marks[0].dest[0], kTrayLight + kConditional);
  EXPECT_NE(marks[0].dest[1], kTrayLight);
  EXPECT_EQ(LegalSlot(p, marks, 0, kTrayLight), -1);

  // A double of 2, four moves: three steps bring the stone on 11 in, the stone on 1 may
  // then bear off; with three moves left it may not.
  BackPosition four = MakePosition({{11, 1, 1}, {1, 1, 2}, {20, 0, 15}}, 1, 2, 2);
  marks = Analysed(four);
  EXPECT_EQ(marks[1].dest[1], kTrayLight + kConditional);
  four.movesLeft = 3;
  marks = Analysed(four);
  EXPECT_EQ(marks[1].dest[1], -1);
}

TEST(BackgammonRules, DoubleBearOffFromTheRear) {
  // 3-3, no stone outside: the single stone on 5 steps to 2 (still the rearmost), then off.
  BackPosition p = MakePosition({{5, 1, 1}, {1, 1, 3}, {20, 0, 15}}, 1, 3, 3);
  EXPECT_EQ(Analysed(p)[5].dest[2], kTrayLight);
  BackPosition blocked = MakePosition({{5, 1, 1}, {1, 1, 3}, {2, 0, 2}, {20, 0, 13}}, 1, 3, 3);
  EXPECT_EQ(Analysed(blocked)[5].dest[2], -1);
  // Two stones outside: no tray mark anywhere.
  BackPosition outside = MakePosition({{7, 1, 1}, {8, 1, 1}, {1, 1, 3}, {20, 0, 15}}, 1, 2, 2);
  BoardMarks marks = Analysed(outside);
  for (int point = 0; point < kPointCount; ++point)
    for (int k = 0; k < 5; ++k) EXPECT_NE(marks[point].dest[k], kTrayLight) << point;
}

TEST(BackgammonRules, AnUnmarkedMoveChangesNothing) {
  BackPosition p = BackPosition::Initial();
  p.mover = 1;
  p.SetRoll(3, 1);
  BoardMarks marks = Analysed(p);
  const BackPosition before = p;
  const int moves[][2] = {{4, 1}, {5, 4 + kConditional}, {5, 0}, {23, 26}, {24, 21}, {-1, 3}, {5, 28}, {26, 5}};
  for (auto [from, to] : moves) {
    EXPECT_FALSE(PlayMarkedMove(p, marks, from, to)) << from << "->" << to;
    EXPECT_EQ(p, before);
  }
  EXPECT_TRUE(PlayMarkedMove(p, marks, 5, 4));
}

TEST(BackgammonRules, AFinishedSideMarksNothing) {
  BackPosition p = MakePosition({{20, 0, 15}}, 1, 3, 1);
  BoardMarks marks;
  TurnFlags flags;
  EXPECT_EQ(AnalysePosition(p, marks, flags), -1);
  EXPECT_TRUE(flags.gameWon);
}

TEST(BackgammonRules, GamesScoreOnceTwiceOrThriceTheCube) {
  struct Case {
    const char *name;
    BackPosition p;
    bool refused;
    int cube, points;
  } cases[] = {
      {"single", MakePosition({{20, 0, 5}, {27, 0, 10}}, 1, 1, 1), false, 1, 1},
      {"gammon", MakePosition({{20, 0, 15}}, 1, 1, 1), false, 2, 4},
      {"backgammon, home board", MakePosition({{3, 0, 1}, {20, 0, 14}}, 1, 1, 1), false, 4, 12},
      {"backgammon, bar", MakePosition({{kBarDark, 0, 1}, {20, 0, 14}}, 1, 1, 1), false, 1, 3},
      {"resigned", MakePosition({{5, 1, 15}, {20, 0, 15}}, 1, 1, 1), true, 8, 8},
  };
  for (const Case &c : cases) EXPECT_EQ(GamePoints(c.p, c.cube, c.refused), c.points) << c.name;
}

TEST(BackgammonRules, WeightedCounts) {
  BackPosition p = MakePosition({{5, 1, 15}, {20, 0, 15}}, 1, 1, 2);
  EXPECT_EQ(WeightedCount(p, 1, false), 15);
  EXPECT_EQ(WeightedCount(p, 1, true), 90);
  int rear = 0;
  BoardMarks marks;
  EXPECT_TRUE(TestRace(p, marks, rear));
  EXPECT_FALSE(TestRace(BackPosition::Initial(), marks, rear));
}

} // namespace
} // namespace backgammon
