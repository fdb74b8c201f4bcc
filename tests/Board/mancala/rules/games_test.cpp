// Whole games headless with the computer in both seats, every pair of skills and 3 to 6
// stones per pit: only legal sowings, the stones always adding up, every game ending.
#include "fakehost.h"

#include <gtest/gtest.h>

namespace {
struct Pairing {
  int skill0, skill1, stones;
};

class WholeGames : public ::testing::TestWithParam<Pairing> {};

TEST_P(WholeGames, ComputerAgainstComputer) {
  const Pairing &p = GetParam();
  for (uint32_t round = 0; round < 2; ++round) {
    // Each skill pair gets its own random seeds: skills 1 and 3 give 10, skills 3 and 1 give 22,
    // and the second round adds 17.
    FakeHost host(round * 17 + uint32_t(p.skill0 * 7 + p.skill1));
    host.human[0] = host.human[1] = false;
    host.block[2] = static_cast<uint8_t>(p.stones);
    host.now = 1767000000u + round * 9 + uint32_t(p.stones);
    MancalaGame game(host);
    int steps = 0, sowings = 0;
    while (host.wake && steps < 200000) {
      // The flag is cleared before the state runs, because the state raises it again to ask for
      // another step. Clearing it afterwards would lose that request and stop the game.
      host.wake = false;
      ++steps;
      const int state = host.nextState;
      // Both seats read their skill from the one shared block, so it is switched just before each
      // decision. The count kept here must match the game's own move count at the end.
      if (state == mancala::kStateThink) {
        // The block's skill for the side about to decide.
        host.block[4] = static_cast<uint8_t>(game.currentPlayer == 0 ? p.skill0 : p.skill1);
        ++sowings;
      }
      game.RunState(state);
      int total = 0, inHand = 0;
      for (int k = 0; k < game.stoneTotal; ++k)
        inHand += game.stones[k].pit == MancalaPiece::kInHand;
      for (int pit = 0; pit < 14; ++pit)
        total += game.CountInPit(pit);
      // In the middle of a sowing some stones lie in no pit, so those in hand are added. With 4
      // stones in each of the 12 small pits the sum stays 48 after every state.
      ASSERT_EQ(total + inHand, 12 * p.stones) << "state " << state;
    }
    ASSERT_TRUE(host.scoreDialog) << "the game did not end";
    EXPECT_TRUE(host.asserts.empty()) << host.asserts.front();
    EXPECT_EQ(game.GetScore(0) + game.GetScore(1), 12 * p.stones);
    EXPECT_EQ(game.moveCount, sowings);
    EXPECT_GT(sowings, 3);
  }
}

std::vector<Pairing> AllPairs() {
  std::vector<Pairing> v;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      for (int stones = 3; stones <= 6; ++stones)
        v.push_back({a, b, stones});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Skills, WholeGames, ::testing::ValuesIn(AllPairs()));

TEST(WholeGames, TheExpertBeatsTheBeginnerMostOfTheTime) {
  int expertWins = 0;
  for (uint32_t round = 0; round < 10; ++round) {
    FakeHost host(round + 1);
    host.human[0] = host.human[1] = false;
    host.now = 1767000000u + round;
    MancalaGame game(host);
    while (host.wake) {
      host.wake = false;
      // The expert sits in seat 0 in even rounds and seat 1 in odd ones, five games each, so the
      // advantage of starting cannot decide the result. A tie does not count as a win.
      if (host.nextState == mancala::kStateThink)
        host.block[4] = static_cast<uint8_t>(game.currentPlayer == int(round % 2) ? 3 : 1);
      game.RunState(host.nextState);
    }
    expertWins += game.GetScore(int(round % 2)) > game.GetScore(1 - int(round % 2));
  }
  EXPECT_GE(expertWins, 7);
}
} // namespace
