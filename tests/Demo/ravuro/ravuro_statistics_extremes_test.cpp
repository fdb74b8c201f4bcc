// Counts read from a player's Ravuro Zuziv block at their extremes: one more game never
// overflows them.
#include "Demo/ravuro/rules/PRSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class RavuroCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(RavuroCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  PRSettings written;
  written.onePlayerGames = written.twoPlayerGames = written.twoPlayerWins = c.read;
  uint8_t block[PRSettings::kSize] = {};
  WritePRSettings(written, block);
  PRSettings s = ReadPRSettings(block);
  CountPRGame(s, false, false);
  CountPRGame(s, true, true);
  EXPECT_EQ(s.onePlayerGames, c.afterOne);
  EXPECT_EQ(s.twoPlayerGames, c.afterOne);
  EXPECT_EQ(s.twoPlayerWins, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, RavuroCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
