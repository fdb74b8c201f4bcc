// The computer's doubling-cube decisions at their thresholds.
#include "backgammon_test_support.h"

#include "backgammon/rules/ComputerPlayer.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace backgammon {
namespace {

// Stones of a colour on its own side of the board (relative 0 to 11) adding up to the pips;
// the rest are borne off, so two such sides are in a race.
void AddPips(std::vector<test::Stack> &stacks, int colour, int pips) {
  while (pips > 0) {
    const int step = pips < 12 ? pips : 12;
    stacks.push_back({Relative(colour, step - 1), colour, 1});
    pips -= step;
  }
}

BackPosition RacePosition(int moverPips, int otherPips) {
  std::vector<test::Stack> stacks;
  AddPips(stacks, 1, moverPips);
  AddPips(stacks, 0, otherPips);
  BackPosition p;
  int onBoard[2] = {};
  for (const test::Stack &s : stacks) {
    p.counts[s.point] += s.colour == 1 ? 1 : -1;
    ++onBoard[s.colour];
  }
  p.counts[kTrayLight] += kStonesPerSide - onBoard[1];
  p.counts[kTrayDark] -= kStonesPerSide - onBoard[0];
  p.mover = 1;
  return p;
}

TEST(BackgammonCube, TakeBelowFifteenPerCent) {
  struct Case {
    int doubler, computer;
    bool takes;
  } cases[] = {{100, 114, true}, {100, 115, false}, {100, 90, true}, {60, 60, true}};
  for (const Case &c : cases) {
    const BackPosition p = RacePosition(c.doubler, c.computer);
    ASSERT_EQ(PipCount(p, 1), c.doubler);
    ASSERT_EQ(PipCount(p, 0), c.computer);
    EXPECT_EQ(ShouldAcceptDouble(p, true), c.takes) << c.doubler << " against " << c.computer;
  }
}

TEST(BackgammonCube, RaceOffers) {
  struct Case {
    int computer, opponent, cube;
    bool offers;
  } cases[] = {
      {80, 86, 1, true},  // 7.5 per cent
      {80, 85, 1, false}, // 6.25
      {80, 88, 2, true},  // 10 per cent with the cube turned
      {80, 87, 2, false},
      {60, 64, 2, true},  // four pips ahead inside 55 to 75
      {50, 54, 2, false},
      {110, 118, 2, true}, // eight ahead inside 55 to 115
      {120, 128, 2, false},
      {90, 80, 1, false}, // behind
  };
  Random random(1);
  for (const Case &c : cases)
    EXPECT_EQ(ShouldOfferDouble(RacePosition(c.computer, c.opponent), true, c.cube, 3, random), c.offers)
        << c.computer << " against " << c.opponent << " at " << c.cube;
}

TEST(BackgammonCube, ContactOffersByWeightedLead) {
  // Colour 1 (to move) has one stone on its 7-point (weight 2); colour 0's stones weigh 4, 2 and 1.
  const BackPosition nine = test::MakePosition({{6, 1, 1}, {0, 0, 1}, {1, 0, 1}, {13, 0, 1}, {23, 0, 1}}, 1, 0, 0);
  const BackPosition five = test::MakePosition({{6, 1, 1}, {0, 0, 1}, {13, 0, 1}, {23, 0, 1}}, 1, 0, 0);
  ASSERT_EQ(WeightedCount(nine, 0, false) - WeightedCount(nine, 1, false), 9);
  ASSERT_EQ(WeightedCount(five, 0, false) - WeightedCount(five, 1, false), 5);
  Random random(5);
  for (uint32_t draw = 0; draw < 20; ++draw) {
    EXPECT_TRUE(ShouldOfferDouble(nine, false, 1, 3, random));
    EXPECT_FALSE(ShouldOfferDouble(five, false, 1, 3, random));
  }
  // Every stone home outside a race: no offer whatever the counts.
  const BackPosition home = test::MakePosition({{5, 1, 1}, {0, 0, 1}, {1, 0, 1}, {13, 0, 1}, {23, 0, 1}}, 1, 0, 0);
  EXPECT_FALSE(ShouldOfferDouble(home, false, 1, 3, random));
}

TEST(BackgammonCube, TooGoodToDouble) {
  // Nothing of the opponent borne off, the mover home with the opponent on its bar.
  const BackPosition shutOut = test::MakePosition({{5, 1, 15}, {kBarDark, 0, 1}, {20, 0, 14}}, 1, 0, 0);
  EXPECT_TRUE(IsTooGoodToDouble(shutOut, false));
  // A race with four own stones against stones of the opponent still outside its home.
  const BackPosition race = test::MakePosition({{1, 1, 4}, {6, 0, 15}}, 1, 0, 0);
  EXPECT_TRUE(IsTooGoodToDouble(race, true));
  BackPosition borneOff = test::MakePosition({{1, 1, 4}, {6, 0, 14}}, 1, 0, 0);
  EXPECT_FALSE(IsTooGoodToDouble(borneOff, true));
}

} // namespace
} // namespace backgammon
