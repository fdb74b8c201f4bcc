// Who comments and on what.
#include "fakehost.h"

#include <gtest/gtest.h>

using namespace yacht;

namespace {
// Starts a game with the given seat kinds and runs it to its first wait, then drops the comments
// made so far, so the counts in the tests cover only what they provoke themselves.
struct Table {
  FakeHost host;
  YachtGame game{host};
  explicit Table(std::initializer_list<int> kinds) {
    int s = 0;
    // Seats past the end of the list keep FakeHost's defaults, 2 for seat 0 and 0 for the others,
    // so {2} is one person alone.
    for (int k : kinds)
      host.kinds[s++] = k;
    game.NewGame();
    host.RunUntilIdle(game);
    host.comments.clear();
  }
  void Roll() {
    game.RollFromIcon();
    host.RunUntilIdle(game);
  }
};
} // namespace

TEST(Comments, WithNoComputerSeatTheClientIsCuedAtOnce) {
  Table t({2, 2});
  // With no wake pending, a cue is visible: Wake(0) sets wakeAt to the current tick.
  t.host.wakeAt = -1;
  t.game.MakeComment(0, -1, true);
  EXPECT_TRUE(t.host.comments.empty());
  EXPECT_EQ(t.host.wakeAt, t.host.tick);
}

TEST(Comments, AYachtWhenYachtIsUsedIsUnusableForAPersonOrAComputer) {
  Table t({2, 1});
  t.Roll();
  t.game.Player(0).scores[kYacht] = 0;
  SetDice(t.game, {2, 2, 2, 2, 2});
  t.game.MakeComment(1, -1, false);
  ASSERT_EQ(t.host.comments.size(), 1u);
  EXPECT_EQ(t.host.comments[0].seat, 1);
  EXPECT_EQ(t.host.comments[0].specific, 3145);
  t.game.Player(0).scores[kYacht] = -1;
  // The list isn't cleared in between, so this comment is the second one, at index 1.
  t.game.MakeComment(1, -1, false);
  EXPECT_EQ(t.host.comments[1].specific, 3147);
  EXPECT_EQ(t.host.comments[1].general, 1175);
}

TEST(Comments, AGoodRollIsCommentedOnceUntilABetterOne) {
  Table t({2});
  t.host.kinds[0] = 1; // the seat turns computer, after its second roll
  t.game.MakeMove(kMoveRoll);
  t.game.MakeMove(kMoveRoll);
  t.host.comments.clear();
  t.game.Player(0).scores[kYacht] = 0;
  SetDice(t.game, {5, 5, 5, 5, 1}); // 20 in Fives
  t.game.MakeComment(1, kFives, false);
  // 20 doesn't beat the 20 already commented on, so the count stays at one; the 26 below does and
  // adds the second.
  SetDice(t.game, {5, 5, 5, 5, 2}); // 20 again
  t.game.MakeComment(1, kFives, false);
  ASSERT_EQ(t.host.comments.size(), 1u);
  EXPECT_EQ(t.host.comments[0].general, 1103);
  SetDice(t.game, {5, 5, 5, 5, 6});
  t.game.MakeComment(1, kFourOfAKind, false); // 26 in Four of a kind
  EXPECT_EQ(t.host.comments.size(), 2u);
}

TEST(Comments, TheSameFacesAfterARerollOfTwoOrMoreDiceAreADuplicate) {
  Table t({2, 1});
  t.Roll();
  SetDice(t.game, {1, 3, 3, 4, 6});
  // The call also leaves these faces as the ones the next call compares with, which is why the
  // same set then counts as a duplicate.
  EXPECT_FALSE(t.game.IsDuplicateReroll());
  SetDice(t.game, {3, 1, 6, 3, 4}); // the same faces in another order
  EXPECT_TRUE(t.game.IsDuplicateReroll());
  t.host.comments.clear();
  t.game.MakeComment(1, -1, false);
  ASSERT_EQ(t.host.comments.size(), 1u);
  EXPECT_EQ(t.host.comments[0].specific, 3141);
  // The faces still match, but four kept dice leave only die 4 to reroll, too few for a duplicate.
  SetDice(t.game, {3, 1, 6, 3, 4}, {1, 1, 1, 1, 0}); // only one die in play
  EXPECT_FALSE(t.game.IsDuplicateReroll());
  SetDice(t.game, {2, 3, 4, 5, 6});
  t.game.IsDuplicateReroll();
  t.host.comments.clear();
  t.game.MakeComment(1, -1, false); // a straight is said instead
  ASSERT_EQ(t.host.comments.size(), 1u);
  EXPECT_EQ(t.host.comments[0].specific, 3146);
}

TEST(Comments, TheEndOfAGameNamesTheWinnerOrTheTie) {
  struct Case {
    std::initializer_list<int> kinds, totals;
    int seat, general;
  } cases[] = {
      {{2, 1}, {50, 40}, 1, 1167},
      {{2, 1}, {40, 50}, 1, 1091},
      {{1, 1, 2}, {50, 20, 50}, 2, 1126},
  };
  for (const Case &c : cases) {
    Table t(c.kinds);
    int s = 0;
    for (int total : c.totals) {
      t.game.Player(s).ClearScores();
      // This is the only score after ClearScores, so the seat's total is exactly this number.
      t.game.Player(s++).scores[kChoice] = int16_t(total);
    }
    t.game.MakeComment(2, -1, false);
    ASSERT_EQ(t.host.comments.size(), 1u);
    EXPECT_EQ(t.host.comments[0].seat, c.seat);
    EXPECT_EQ(t.host.comments[0].general, c.general);
  }
}
