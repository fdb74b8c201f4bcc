// Counts read from a player's Veriru block at their extremes: a game's tally never
// overflows them.
#include "words/rules/VeriruSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class VeriruCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(VeriruCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  VeriruSettings written;
  written.gamesPlayed = written.gamesWon = written.gamesTied = c.read;
  uint8_t block[veriru::kSettingsSize] = {};
  WriteVeriruStatistics(written, block);
  VeriruSettings s = ReadVeriruSettings(block);
  CountVeriruGames(s, 1, 1, 1);
  EXPECT_EQ(s.gamesPlayed, c.afterOne);
  EXPECT_EQ(s.gamesWon, c.afterOne);
  EXPECT_EQ(s.gamesTied, c.afterOne);
  CountVeriruGames(s, 0, 0, 0);
  EXPECT_EQ(s.gamesPlayed, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, VeriruCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
