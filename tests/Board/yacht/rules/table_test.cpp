// The roll on the tick clock, pushing landed dice apart and the slide of kept dice.
#include "fakehost.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace yacht;

namespace {
// A game already begun and idle when the constructor returns. The host must stay declared before
// the game, as members are built in that order and the game is handed the host.
struct Table {
  FakeHost host;
  YachtGame game{host};
  explicit Table(std::initializer_list<int> kinds = {2}) {
    int s = 0;
    // The kinds fill the host's places from 0 in the order given, so {2, 2} sets two places and
    // the default sets one.
    for (int k : kinds)
      host.kinds[s++] = k;
    game.NewGame();
    host.RunUntilIdle(game);
  }
  // Clears the sounds first, so that later counts belong to this roll alone, and returns with the
  // roll still under way. The caller then ticks it by hand or runs it until idle.
  void Roll() {
    host.sounds.clear();
    game.RollFromIcon();
    host.Tick(game); // the room script starts the roll's script
  }
  bool Overlap(int a, int b) const {
    // Both edges count as touching: dice at x 10 and 36 overlap, dice at 10 and 37 do not.
    const YachtDie &A = game.Die(a), &B = game.Die(b);
    return A.x <= B.x + 26 && B.x <= A.x + 26 && A.y <= B.y + 26 && B.y <= A.y + 26;
  }
};
int Count(const std::vector<int> &v, int n) { return int(std::count(v.begin(), v.end(), n)); }
} // namespace

TEST(Roll, OneDieShakesInItsOwnCupAndLandsWithItsOwnSounds) {
  Table t;
  t.Roll();
  t.host.RunUntilIdle(t.game);
  // Four of the five dice are kept, which leaves one for the next roll and so calls for the single
  // die's cup and sounds.
  for (int d = 0; d < 4; ++d)
    t.game.MakeMove(kMoveDie, d);
  t.Roll();
  bool cupShown = false;
  int ticks = 0;
  // The host has a child for as long as the roll's script runs, and input must be refused through
  // all of it, not just at its start.
  while (t.host.child) {
    EXPECT_FALSE(t.game.AcceptsInput());
    t.host.Tick(t.game);
    ++ticks;
    cupShown = cupShown || t.game.cup.shown;
  }
  EXPECT_TRUE(cupShown);
  EXPECT_EQ(t.game.cup.view, 2157);
  EXPECT_EQ(Count(t.host.sounds, kShakeOne), 1);
  EXPECT_EQ(Count(t.host.sounds, kLandOne), 1);
  EXPECT_EQ(Count(t.host.sounds, kShakeMany) + Count(t.host.sounds, kLandMany), 0);
  // 5 + 18 * 4 makes 77 ticks at the least; the throw comes on top.
  EXPECT_GE(ticks, 5 + 18 * 4); // the wait, then the shaking, then the throw
  EXPECT_FALSE(t.game.cup.shown);
  EXPECT_TRUE(t.game.cupIcon.shown);
  EXPECT_EQ(t.game.cupIcon.view, kCupIcon3View);
  EXPECT_TRUE(t.game.AcceptsInput());
}

TEST(Roll, WithoutAnimationsNoCupShowsAndTheDiceLandAtTheirPathsEnds) {
  Table t;
  t.host.animations = false;
  t.Roll();
  // The flags gather over all ticks, since a sprite shown for one tick would be missed by a look
  // at the end.
  bool cupShown = false, flyingShown = false;
  while (t.host.child) {
    t.host.Tick(t.game);
    cupShown = cupShown || t.game.cup.shown;
    for (const YachtSprite &f : t.game.flying)
      flyingShown = flyingShown || f.shown;
  }
  EXPECT_FALSE(cupShown);
  EXPECT_FALSE(flyingShown);
  EXPECT_EQ(Count(t.host.sounds, kLandMany), 1);
  for (int d = 0; d < 5; ++d) {
    EXPECT_TRUE(t.game.Die(d).shown);
    EXPECT_EQ(t.game.Die(d).x, t.game.Die(d).landedX);
    EXPECT_EQ(t.game.Die(d).view, t.game.Die(d).landedView);
    // Faces count from 1 and cels from 0, so a six shows cel 5.
    EXPECT_EQ(t.game.Die(d).cel, t.game.Die(d).face - 1);
  }
}

TEST(Roll, APressDuringTheShakingLandsTheDiceAtOnceWithTheLandingSoundTwice) {
  Table t;
  t.Roll();
  // Twenty ticks are past the wait of 5 and well short of the 72 of shaking, so the press falls in
  // the shaking.
  for (int i = 0; i < 20; ++i)
    t.host.Tick(t.game);
  ASSERT_TRUE(t.host.child);
  t.game.HurryRoll();
  int ticks = 0;
  // The bound of 100 keeps a script that does not end from hanging the test.
  while (t.host.child && ticks < 100) {
    t.host.Tick(t.game);
    ++ticks;
  }
  EXPECT_LT(ticks, 20);
  EXPECT_EQ(Count(t.host.sounds, kLandMany), 2);
  for (int d = 0; d < 5; ++d)
    EXPECT_TRUE(t.game.Die(d).shown);
}

TEST(Roll, RestingDiceNeverOverlapAndTheThirdRollMovesTheIconDown) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    Table t;
    // Seeding after the table is built makes the three rolls follow from the seed, so the seed in
    // a failure message is enough to repeat it.
    t.host.random.Seed(seed);
    const int y0 = t.game.cupIcon.y;
    for (int roll = 0; roll < 3; ++roll) {
      t.Roll();
      t.host.RunUntilIdle(t.game);
      for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
          ASSERT_FALSE(t.Overlap(a, b)) << "seed " << seed << " dice " << a << " " << b;
      // The passes needed are bounded as well, since dice lying apart say nothing of how long the
      // pushing took.
      ASSERT_LT(t.game.SeparatePasses(), 200);
    }
    EXPECT_EQ(t.game.cupIcon.y, y0 + 25);
    EXPECT_EQ(t.game.cupIcon.view, kCupIconDoneLeft);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(t.host.asserts.empty()) << t.host.asserts.front();
  }
}

TEST(Roll, TwoOverlappingDiceArePushedApartInBothDirections) {
  Table t;
  t.Roll();
  t.host.RunUntilIdle(t.game);
  // All dice are first set 100 apart in a row at y 400, far from the pair placed near the top, so
  // that nothing but the pair overlaps.
  for (int d = 0; d < 5; ++d) {
    YachtDie &die = t.game.Die(d);
    die.x = die.landedX = int16_t(d * 100);
    die.y = die.landedY = 400;
  }
  YachtDie &a = t.game.Die(0), &b = t.game.Die(1);
  a.x = 10, a.y = 10, b.x = 20, b.y = 15;
  // Die 0 lies up and to the left of die 1, so it must go further that way and die 1 the opposite
  // way. The landed position has to follow the push, because a released die returns to it.
  t.game.SeparateDice();
  EXPECT_LT(a.x, 10);
  EXPECT_LT(a.y, 10);
  EXPECT_GT(b.x, 20);
  EXPECT_GT(b.y, 15);
  EXPECT_EQ(a.landedX, a.x);
  EXPECT_EQ(b.landedY, b.y);
  EXPECT_FALSE(t.Overlap(0, 1));
}

TEST(Slide, ReleasingTheFirstOfThreeKeptDiceSlidesTheOthersIntoItsSlotIn25Ticks) {
  for (int seat : {0, 1}) {
    Table t({2, 2});
    // Seat 1 gets its turn when seat 0 has rolled and stored a score, here the choice, which takes
    // whatever the dice show.
    if (seat == 1) { // to seat 1's turn
      t.game.RollFromIcon();
      t.host.RunUntilIdle(t.game);
      t.game.MakeMove(kMoveScore, kChoice, t.game.GetOpenCategoryScore(kChoice));
      t.host.RunUntilIdle(t.game);
    }
    ASSERT_EQ(t.game.GetCurrentSeat(), seat);
    t.Roll();
    t.host.RunUntilIdle(t.game);
    for (int d : {0, 1, 2})
      t.game.MakeMove(kMoveDie, d);
    const int x1 = t.game.Die(1).x, x2 = t.game.Die(2).x;
    // Kept dice lie 25 apart, in a row that grows to the right for seat 0 and to the left for seat
    // 1.
    EXPECT_EQ(x1 - t.game.Die(0).x, seat == 0 ? 25 : -25);
    t.game.MakeMove(kMoveDie, 0);
    // Three dice kept and one released make four sounds; Roll cleared the earlier ones.
    EXPECT_EQ(Count(t.host.sounds, kKeepSound), 4);
    int ticks = 0;
    while (t.host.child) {
      t.host.Tick(t.game);
      ++ticks;
    }
    EXPECT_EQ(ticks, 26); // a tick to start, then 25 steps
    // The row closes toward its first slot, so the slide runs against the direction in which the
    // row grows.
    const int direction = seat == 0 ? -1 : 1;
    EXPECT_EQ(t.game.Die(1).x, x1 + 25 * direction);
    EXPECT_EQ(t.game.Die(2).x, x2 + 25 * direction);
    EXPECT_EQ(t.game.Die(1).keepSlot, 0);
    EXPECT_EQ(t.game.Die(2).keepSlot, 1);
    EXPECT_EQ(t.game.Die(0).x, t.game.Die(0).landedX);
  }
}
