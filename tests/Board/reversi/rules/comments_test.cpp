// What the computer's character is asked to say after each event.
#include "reversi/rules/ReversiComments.h"

#include <gtest/gtest.h>

namespace {
// Fields not set here keep the defaults of ReversiCommentFacts, so each test sets only what its
// case depends on. The 10 moves keep a turn start from counting as the opening, which is tested
// with movesPlaced at 0.
ReversiCommentFacts Facts(int event, int currentSeat) {
  ReversiCommentFacts f;
  f.event = event;
  f.currentSeat = currentSeat;
  f.movesPlaced = 10;
  return f;
}
} // namespace

TEST(ReversiComments, ByEvent) {
  ReversiComment c{};
  ReversiCommentFacts f = Facts(kCommentTurnStarts, 1);
  f.movesPlaced = 0;
  ASSERT_TRUE(ChooseReversiComment(f, c));
  EXPECT_EQ(c.seat, 1);
  EXPECT_EQ(c.situation, -1);
  EXPECT_EQ(c.alternative, 1086);
  EXPECT_FALSE(ChooseReversiComment(Facts(kCommentTurnStarts, 1), c)) << "only before the first disc";
  EXPECT_FALSE(ChooseReversiComment(Facts(kCommentTurnStarts, 0), c)) << "only when the computer starts";

  // A corner move that also flips many gets the corner comment; the generic alternative by draw.
  f = Facts(kCommentFlipsEnded, 1);
  f.lastX = 7;
  f.lastY = 0;
  // Nine flips would qualify for the many-flips comment too, as 7 do in the table below, so this
  // fixes the corner's precedence.
  f.flips = 9;
  ASSERT_TRUE(ChooseReversiComment(f, c));
  EXPECT_EQ(c.situation, 3102);
  EXPECT_EQ(c.alternative, 1063);
  EXPECT_EQ(c.mix, 0.5);
  EXPECT_EQ(c.importance, 0.75);
  // Seat and draw change together, so the two numbers below do not show which of them moved which.
  f.currentSeat = 0;
  f.generic = 1;
  ASSERT_TRUE(ChooseReversiComment(f, c));
  EXPECT_EQ(c.situation, 3105);
  EXPECT_EQ(c.alternative, 1061);
  f.gameEnds = true;
  EXPECT_FALSE(ChooseReversiComment(f, c)) << "never for the move that ends the game";

  // A situation of -2 marks a row where nothing is said; -1 would not do, as it is a real result
  // above. The last two rows differ from spoken ones in one respect each: the edge disc can be
  // flipped back, or the square is not on the edge.
  const struct {
    int x, y, flips;
    bool emptied, flippable;
    int situation;
    double importance;
  } moves[] = {{3, 3, 7, false, true, 3103, 0.75}, {0, 3, 2, true, false, 3101, 0.5},
               {0, 3, 2, false, false, 1061, 0.5}, {0, 3, 2, false, true, -2, 0}, {3, 3, 2, true, false, -2, 0}};
  for (const auto &m : moves) {
    f = Facts(kCommentFlipsEnded, 0);
    f.lastX = m.x;
    f.lastY = m.y;
    f.flips = m.flips;
    f.edgeEmptied = m.emptied;
    f.canBeFlipped = m.flippable;
    const bool said = ChooseReversiComment(f, c);
    EXPECT_EQ(said, m.situation != -2) << m.x << "," << m.y;
    // c is shared by the rows, so its numbers mean something only after a true return.
    if (said) {
      EXPECT_EQ(c.situation, m.situation);
      EXPECT_EQ(c.importance, m.importance);
    }
  }

  ASSERT_TRUE(ChooseReversiComment(Facts(kCommentPass, 1), c));
  EXPECT_EQ(c.situation, 1160);
  EXPECT_EQ(c.alternative, -1);
  EXPECT_EQ(c.importance, 1.0);
  ASSERT_TRUE(ChooseReversiComment(Facts(kCommentPass, 0), c));
  EXPECT_EQ(c.situation, 1083);

  // The two uneven scores mirror each other, so mixing up the seats would swap 1167 and 1091 and
  // fail.
  const struct {
    int mine, theirs, situation;
  } ends[] = {{32, 32, 1126}, {20, 44, 1167}, {44, 20, 1091}};
  for (const auto &e : ends) {
    f = Facts(kCommentNoMoves, 0);
    f.discs[1] = e.mine; // the computer speaks from seat 1
    f.discs[0] = e.theirs;
    ASSERT_TRUE(ChooseReversiComment(f, c));
    EXPECT_EQ(c.alternative, e.situation);
  }
  ASSERT_TRUE(ChooseReversiComment(Facts(kCommentResigned, 0), c));
  EXPECT_EQ(c.alternative, 1091);
}

TEST(ReversiComments, TwoPeopleHearNothing) {
  ReversiCommentFacts f = Facts(kCommentPass, 0);
  // The same pass with this flag unset gives 1083 above, so the flag alone causes the silence.
  f.seatHuman[1] = true;
  ReversiComment c{};
  EXPECT_FALSE(ChooseReversiComment(f, c));
}
