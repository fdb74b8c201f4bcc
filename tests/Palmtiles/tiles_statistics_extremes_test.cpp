// The record's 16-bit counts and clock at their extremes: one more game, or one more second
// of play, leaves a count at its top instead of wrapping to 0.
#include "tiles_test_support.h"

#include <gtest/gtest.h>

using namespace tiles_test;

namespace {
struct Case {
  uint16_t read, afterOne;
};

class TilesCountExtremes : public testing::TestWithParam<Case> {};

TEST_P(TilesCountExtremes, OneMoreClearedGameStopsAtTheTop) {
  const Case c = GetParam();
  Table t;
  t.record() = LaidRecord({{0, 0, 6, 1}, {4, 0, 6, 1}}, {5, 5});
  t.record().gamesPlayed = t.record().gamesSolved = t.record().timedSolves = c.read;
  t.record().averageTime = 60;
  t.record().bestTime = 60;
  t.record().timedGame = 1;
  TapTile(t, 0);
  t.record().elapsedSeconds = 90;
  TapTile(t, 1);
  t.clock.Advance(10);
  t.board.BoardTick();
  ASSERT_EQ(t.record().gameState, kStateCleared);
  EXPECT_EQ(t.record().gamesPlayed, c.afterOne);
  EXPECT_EQ(t.record().gamesSolved, c.afterOne);
  EXPECT_EQ(t.record().timedSolves, c.afterOne);
  EXPECT_GE(t.record().averageTime, 60) << c.read;
  EXPECT_LE(t.record().averageTime, 90) << c.read;
}

INSTANTIATE_TEST_SUITE_P(Extremes, TilesCountExtremes,
                         testing::Values(Case{0, 1}, Case{0x7FFF, 0x8000}, Case{UINT16_MAX - 1, UINT16_MAX},
                                         Case{UINT16_MAX, UINT16_MAX}));

// A game left running for longer than the clock's field holds shows its top, and a clear
// then cannot pass for a fast one.
TEST(TilesClockExtremes, TheClockStopsAtItsTop) {
  Table t;
  t.record() = LaidRecord({{0, 0, 6, 1}, {4, 0, 6, 1}, {8, 0, 6, 1}, {12, 0, 6, 1}}, {5, 5, 6, 6});
  t.record().gameStarted = 1;
  t.record().elapsedSeconds = UINT16_MAX;
  for (int i = 0; i < 40; ++i)
    t.board.BoardTick();
  EXPECT_EQ(t.record().elapsedSeconds, UINT16_MAX);
}
} // namespace
