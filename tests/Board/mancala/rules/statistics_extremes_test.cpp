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
} // namespace
