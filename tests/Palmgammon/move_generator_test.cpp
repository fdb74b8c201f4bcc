#include "gammon_test_support.h"
#include "Palmgammon/rules/move_generator.h"

#include <gtest/gtest.h>

namespace gammon {
namespace {

using test::MakeBoard;

bool Has(const MoveList &list, int from, int to) { return list.Find(from, to) != nullptr; }

TEST(GammonMoves, OpeningRollListsSingleAndCompoundMoves) {
  Board b = Board::Starting();
  b.sideToMove = kHuman;
  b.dice = {3, 1};
  b.uses = {1, 1};
  MoveList list;
  GenerateMoves(b, list);
  EXPECT_EQ(list.phase, kPhaseOpening);
  EXPECT_TRUE(Has(list, 17, 20));
  EXPECT_TRUE(Has(list, 19, 20));
  EXPECT_TRUE(Has(list, 1, 5));   // 1 -> 4 -> 5 over both dice
  const Move *compound = list.Find(1, 5);
  ASSERT_NE(compound, nullptr);
  EXPECT_TRUE(compound->UsesBothDice());
  EXPECT_EQ(test::OurFullPlays(b), test::ReferenceFullPlays(b));
}

TEST(GammonMoves, SingleStoneOnBarEntersAndTravelsOnWithADouble) {
  Board b = MakeBoard({{kBar1, kHuman, 1}, {12, kHuman, 14}, {13, kComputer, 15}}, kHuman, 6, 6);
  MoveList list;
  GenerateMoves(b, list);
  EXPECT_EQ(list.phase, kPhaseOnBar);
  EXPECT_TRUE(Has(list, kBar1, 6));
  EXPECT_TRUE(Has(list, kBar1, 18));   // 6 then 12 is open, 13 is not on the way
  EXPECT_FALSE(Has(list, 12, 18));     // other stones wait until the bar is empty
}

TEST(GammonMoves, TwoStonesOnBarOnlyEnter) {
  Board b = MakeBoard({{kBar1, kHuman, 2}, {12, kHuman, 13}, {13, kComputer, 15}}, kHuman, 6, 6);
  MoveList list;
  GenerateMoves(b, list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.moves[0].from, kBar1);
  EXPECT_EQ(list.moves[0].to, 6);
}

TEST(GammonMoves, ClosedOutSideHasNoMoves) {
  Board b = MakeBoard({{kBar1, kHuman, 1}, {12, kHuman, 14}, {1, kComputer, 2}, {2, kComputer, 2}, {3, kComputer, 2},
                       {4, kComputer, 2}, {5, kComputer, 2}, {6, kComputer, 2}, {8, kComputer, 3}},
                      kHuman, 3, 2);
  MoveList list;
  EXPECT_EQ(GenerateMoves(b, list), 0);
  EXPECT_EQ(list.phase, kPhaseClosedOut);
}

TEST(GammonMoves, CompoundMoveHitsTheBlotItPasses) {
  Board b = MakeBoard({{13, kHuman, 15}, {16, kComputer, 1}, {1, kComputer, 14}}, kHuman, 3, 2);
  MoveList list;
  GenerateMoves(b, list);
  const Move *m = list.Find(13, 18);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->hitsOnWay[0], 16);   // 13 -> 16 hits, then on to 18
  Board after = b;
  ApplyMove(after, *m);
  EXPECT_EQ(after.StonesOf(kComputer, kBar2), 1);
  EXPECT_EQ(after.Count(16), 0);
  EXPECT_EQ(after.StonesOf(kHuman, 18), 1);
}

// Bearing off with a die larger than the rearmost stone's distance, for either side,
// even while other moves exist: stones at distance 5 and 1, roll 6-4 takes both off.
TEST(GammonMoves, EitherSideBearsOffTheRearmostStoneWithAHigherDie) {
  struct Case {
    int side, rear, front;
  };
  for (Case c : {Case{kHuman, 20, 24}, Case{kComputer, 5, 1}}) {
    int opp = Opponent(c.side);
    int oppPoint = c.side == kHuman ? 10 : 15;
    Board b = MakeBoard({{c.rear, c.side, 1}, {c.front, c.side, 1}, {oppPoint, opp, 15}}, c.side, 6, 4);
    MoveList list;
    GenerateMoves(b, list);
    EXPECT_TRUE(Has(list, c.rear, TrayOf(c.side))) << c.side;
    auto plays = test::OurFullPlays(b);
    Board bothOff = MakeBoard({{oppPoint, opp, 15}}, c.side, 6, 4);
    EXPECT_TRUE(plays.count(test::PositionKey(bothOff))) << c.side;
    EXPECT_EQ(plays, test::ReferenceFullPlays(b)) << c.side;
  }
}

TEST(GammonMoves, BothDiceMustBePlayedWhenPossible) {
  // 6-1 with stones on 18 and 20, point 24 closed: only 18 -> 19 lets the 6 bear off.
  Board b = MakeBoard({{18, kHuman, 1}, {20, kHuman, 1}, {24, kComputer, 2}, {1, kComputer, 13}}, kHuman, 6, 1);
  MoveList list;
  GenerateMoves(b, list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.moves[0].from, 18);
  EXPECT_EQ(list.moves[0].to, 19);
  EXPECT_EQ(test::OurFullPlays(b), test::ReferenceFullPlays(b));
}

TEST(GammonMoves, HigherDieMustBePlayedWhenOnlyOneCan) {
  // A lone stone on 13, point 21 closed: 6-2 plays one die only, and it must be the 6.
  Board b = MakeBoard({{13, kHuman, 1}, {21, kComputer, 2}, {1, kComputer, 13}}, kHuman, 6, 2);
  MoveList list;
  GenerateMoves(b, list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.moves[0].to, 19);
  EXPECT_EQ(test::OurFullPlays(b), test::ReferenceFullPlays(b));
}

} // namespace
} // namespace gammon
