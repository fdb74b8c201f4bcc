// Counts read from a player's Bumper block at their extremes: one more game never
// overflows them.
#include "bumper/rules/BumperSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class BumperCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(BumperCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  BumperSettings written;
  written.gamesPlayed = written.gamesWon = c.read;
  uint8_t block[kBumperSettingsSize] = {};
  WriteBumperSettings(written, block);
  BumperSettings s = ReadBumperSettings(block);
  CountBumperGame(s, true);
  EXPECT_EQ(s.gamesPlayed, c.afterOne);
  EXPECT_EQ(s.gamesWon, c.afterOne);
  CountBumperGame(s, false);
  EXPECT_EQ(s.gamesWon, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, BumperCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
