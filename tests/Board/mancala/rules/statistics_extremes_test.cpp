// Counts read from a player's Mancala block at their extremes: one more game never
// overflows them.
#include "mancala/rules/MancalaSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class MancalaCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(MancalaCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  MancalaSettings written;
  written.played = written.wins = written.ties = c.read;
  uint8_t block[kMancalaSettingsSize] = {};
  WriteMancalaSettings(written, block);
  MancalaSettings s = ReadMancalaSettings(block);
  CountMancalaGame(s, true, true);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.ties, c.afterOne);
  CountMancalaGame(s, false, false);
  EXPECT_EQ(s.wins, c.afterOne); // only what the game was counts
}

INSTANTIATE_TEST_SUITE_P(Extremes, MancalaCountExtremes, testing::ValuesIn(CountExtremes()));
// A damaged block reads with no part above its whole: wins and ties of the games played, a
// high score or a capture of its game's stones ("2147483647 of 3" read as "3 of 3").
TEST(MancalaDamagedBlock, NoPartReadsAboveItsWhole) {
  MancalaSettings written;
  written.played = 3;
  written.wins = written.ties = INT32_MAX;
  written.highScore = INT32_MAX;
  written.highScoreTotal = 3;
  written.largestCapture = -5;
  written.captureTotal = 48;
  uint8_t block[kMancalaSettingsSize] = {};
  WriteMancalaSettings(written, block);
  const MancalaSettings s = ReadMancalaSettings(block);
  EXPECT_EQ(s.played, 3);
  EXPECT_EQ(s.wins, 3);
  EXPECT_EQ(s.ties, 3);
  EXPECT_EQ(s.highScore, 3);
  EXPECT_EQ(s.largestCapture, 0);
}
} // namespace
