// Counts read from a player's Dominoes block at their extremes: one more match never
// overflows them.
#include "dominoes/rules/DominoesSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class DominoesCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(DominoesCountExtremes, OneMoreMatchStopsAtTheTop) {
  const CountExtreme c = GetParam();
  DominoesSettings written;
  written.played = written.wins = written.ties = c.read;
  uint8_t block[dom::kBlockSize] = {};
  WriteDominoesStatistics(written, block);
  DominoesSettings s = ReadDominoesSettings(block);
  CountDominoesGame(s, true, 0);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.ties, c.read);
  CountDominoesGame(s, false, 1);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.ties, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, DominoesCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
