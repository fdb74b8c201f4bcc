// Taking back a person's partial moves.
#include "backgammon_test_support.h"

#include "backgammon/rules/TurnUndo.h"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// Plays a marked move through the undo records as the game does.
bool Play(BackPosition &p, TurnUndo &undo, int from, int to, bool human = true) {
  // The marks belong to one position, so they are worked out anew for every move. A distance of 0
  // means no marked move and returns before a record is made.
  BoardMarks marks;
  TurnFlags flags;
  AnalysePosition(p, marks, flags);
  int distance = MoveDistance(p, marks, from, to);
  if (distance == 0) return false;
  // The record has to be taken while p still holds the position before the move.
  undo.BeforeMove(p, distance, human);
  return PlayMarkedMove(p, marks, from, to);
}

TEST(BackgammonUndo, TheFirstMoveOfARollComesBackWithItsHit) {
  // Colour 1 moves towards lower points: 12 to 7 uses the 5 and hits colour 0's single stone,
  // which the bar then counts as -1.
  BackPosition p = test::MakePosition({{12, 1, 2}, {7, 0, 1}, {20, 0, 14}}, 1, 5, 2);
  const BackPosition start = p;
  TurnUndo undo;
  ASSERT_TRUE(Play(p, undo, 12, 7)); // hits with the 5
  EXPECT_EQ(p.counts[kBarDark], -1);
  EXPECT_TRUE(undo.CanUndo());
  ASSERT_TRUE(undo.Undo(p));
  EXPECT_EQ(p, start);
  EXPECT_FALSE(undo.CanUndo());

  ASSERT_TRUE(Play(p, undo, 12, 7));
  ASSERT_TRUE(Play(p, undo, 12, 10)); // completes the turn
  EXPECT_FALSE(undo.CanUndo());
}

TEST(BackgammonUndo, WholeRollsAndComputersCannot) {
  BackPosition p = test::MakePosition({{12, 1, 2}, {20, 0, 15}}, 1, 5, 2);
  TurnUndo undo;
  // 12 to 5 is 7 points, the 5 and the 2 in one move.
  ASSERT_TRUE(Play(p, undo, 12, 5)); // both dice at once
  EXPECT_FALSE(undo.CanUndo());
  BackPosition q = test::MakePosition({{12, 1, 2}, {20, 0, 15}}, 1, 5, 2);
  ASSERT_TRUE(Play(q, undo, 12, 7, false));
  EXPECT_FALSE(undo.CanUndo());
}

TEST(BackgammonUndo, ADoubleTakesBackThreeMovesLastFirst) {
  BackPosition p = test::MakePosition({{12, 1, 4}, {20, 0, 15}}, 1, 3, 3);
  TurnUndo undo;
  // steps[i] is the position before move i, so the undos must give back steps[2], steps[1] and
  // steps[0].
  BackPosition steps[4];
  for (int i = 0; i < 3; ++i) {
    steps[i] = p;
    ASSERT_TRUE(Play(p, undo, 12, 9));
  }
  EXPECT_EQ(p.movesLeft, 1);
  for (int i = 2; i >= 0; --i) {
    ASSERT_TRUE(undo.Undo(p));
    EXPECT_EQ(p, steps[i]);
  }
  EXPECT_FALSE(undo.Undo(p));
}

} // namespace
} // namespace backgammon
