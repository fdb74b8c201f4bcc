// The computer player: the first play over the centre, the pause, too little time, a rack
// with no play, the levels' reach (own words, extensions, hooks) and the choice in a list.
#include "veriru_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }

// Thinks until the player hands over a step other than nothing, or gives up after a while.
VeriruAI::Step ThinkToEnd(Table &t, int maxCalls = 200) {
  for (int i = 0; i < maxCalls; ++i) {
    ++t.host.ticks;
    VeriruAI::Step step = t.ai.Think();
    if (step != VeriruAI::Step::kNothing)
      return step;
  }
  return VeriruAI::Step::kNothing;
}

void ComputerToMove(Table &t, int skill) {
  t.host.kinds[0] = 1;
  t.state.turnTicksLeft = 120 * 60;
  t.ai.StartTurn(true, skill);
}

TEST(VeriruAITest, FirstPlayCoversTheCentre) {
  for (int seed = 1; seed <= 4; ++seed) {
    Table t;
    t.host.random.emplace(uint32_t(seed));
    t.SetRack("TACXQZZ");
    ComputerToMove(t, 3);
    ASSERT_EQ(ThinkToEnd(t), VeriruAI::Step::kPlace);
    const VeriruAIPlay &p = t.ai.Chosen();
    int len = int(p.text.size());
    ASSERT_GE(len, 2);
    int first = p.direction == WOD_HORIZONTAL ? p.start.x : p.start.y;
    int fixedCoord = p.direction == WOD_HORIZONTAL ? p.start.y : p.start.x;
    EXPECT_EQ(fixedCoord, 6);
    EXPECT_LE(first, 6);
    EXPECT_GT(first + len, 6);
    EXPECT_EQ(std::string(t.state.rack, 7), "TACXQZZ"); // trials leave the rack alone
    EXPECT_TRUE(t.state.IsBoardEmpty());
  }
}

TEST(VeriruAITest, PausedDoesNothing) {
  Table t;
  t.SetRack("CATSDOG");
  ComputerToMove(t, 2);
  t.state.SetPaused(true);
  EXPECT_EQ(ThinkToEnd(t, 50), VeriruAI::Step::kNothing);
  EXPECT_EQ(t.ai.Phase(), 0);
}

TEST(VeriruAITest, UnderTenSecondsPassesAtOnce) {
  Table t;
  t.SetRack("CATSDOG");
  ComputerToMove(t, 2);
  t.state.turnTicksLeft = 9 * 60 + 59;
  EXPECT_EQ(t.ai.Think(), VeriruAI::Step::kPass);
}

TEST(VeriruAITest, NoPlayPassesAndKeepsTheRack) {
  Table t;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
  t.SetRack("XQZZXQV");
  ComputerToMove(t, 3);
  EXPECT_EQ(ThinkToEnd(t), VeriruAI::Step::kPass);
  EXPECT_EQ(std::string(t.state.rack, 7), "XQZZXQV");
  EXPECT_EQ(t.state.CountNewTiles(), 0);
}

TEST(VeriruAITest, ThinkingPauseWhenSpeedIsSet) {
  Table t;
  t.SetRack("CATSDOG");
  ComputerToMove(t, 2);
  t.ai.SetSpeed(1);
  int calls = 0;
  while (t.ai.Phase() <= 1 && calls < 1000) {
    t.ai.Think();
    ++calls;
  }
  EXPECT_GE(calls, 120 * 60 / 30 + 60); // the stall limit
  EXPECT_NE(t.host.traces.find("Stall limit = 300 ticks, speed = 1"), std::string::npos);
}

// Which kinds of play each level may make, on one board: CAT fixed across the centre.
TEST(VeriruAITest, LevelsReachOwnWordsExtensionsAndHooks) {
  struct Case {
    int skill;
    bool extends, hooks;
  } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
  for (const Case &c : cases) {
    Table t;
    t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
    t.SetRack("SODSTOA");
    ComputerToMove(t, c.skill);
    t.ai.Think(); // phase 0 keeps the rack
    int rating = 0;
    // An own word through one board letter: OAT down onto the T.
    EXPECT_TRUE(t.ai.TryPlay(Sq(7, 4), WOD_VERTICAL, "OAT", rating)) << c.skill;
    // Extending the board word itself: SCATS across.
    EXPECT_EQ(t.ai.TryPlay(Sq(4, 6), WOD_HORIZONTAL, "SCATS", rating), c.extends) << c.skill;
    // A hook: SO down, its S making CATS.
    EXPECT_EQ(t.ai.TryPlay(Sq(8, 6), WOD_VERTICAL, "SO", rating), c.hooks) << c.skill;
    EXPECT_EQ(std::string(t.state.rack, 7), "SODSTOA");
    EXPECT_EQ(t.state.CountNewTiles(), 0);
  }
}

// With the S rule on, no play of the computer adds an S after a board word.
TEST(VeriruAITest, NoEndingSKeepsHooksOffWords) {
  Table t;
  t.game.options.noEndingS = true;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
  t.SetRack("SOSOSOS");
  ComputerToMove(t, 3);
  int rating = 0;
  t.ai.Think();
  EXPECT_FALSE(t.ai.TryPlay(Sq(8, 6), WOD_VERTICAL, "SO", rating));
  VeriruAI::Step step = ThinkToEnd(t);
  if (step == VeriruAI::Step::kPlace) {
    EXPECT_FALSE(t.ai.Chosen().start == Sq(8, 6));
  }
}

TEST(VeriruAITest, PickBestTakesTheFirstOfEqualsAndSkipsByChance) {
  TestHost host;
  std::vector<VeriruAIPlay> plays(3);
  plays[0].score = 4;
  plays[1].score = 6;
  plays[2].score = 6;
  EXPECT_EQ(VeriruAI::PickBest(plays, 0, host), 1);
  EXPECT_EQ(VeriruAI::PickBest(plays, 100, host), 0); // every better one passed over
  plays[0].score = -1;
  plays[1].score = -1;
  plays[2].score = -1;
  EXPECT_EQ(VeriruAI::PickBest(plays, 0, host), -1);
}
} // namespace
