// Counts read from a player's Double Cross block at their extremes: one more game never
// overflows them.
#include "doublecross/rules/DblCrossSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class DblCrossCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(DblCrossCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  DblCrossSettings written;
  written.gamesPlayed = written.winCount = written.gamesTied = c.read;
  uint8_t block[DBLCROSS_SETTINGS_SIZE] = {};
  DblCrossSettings::WriteStatistics(written, block);
  DblCrossSettings s;
  s.Read(block);
  s.CountGame(true, true);
  EXPECT_EQ(s.gamesPlayed, c.afterOne);
  EXPECT_EQ(s.winCount, c.afterOne);
  EXPECT_EQ(s.gamesTied, c.afterOne);
  s.CountGame(false, false);
  EXPECT_EQ(s.winCount, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, DblCrossCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
