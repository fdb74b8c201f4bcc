// Pachisi's counts are unsigned: read at their top, one more game leaves them there
// instead of wrapping to 0.
#include "pachisi/rules/PachisiSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class PachisiCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(PachisiCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  PachisiSettings written;
  written.played = written.wins = c.read;
  uint8_t block[20] = {};
  WritePachisiStatistics(written, block);
  PachisiSettings s = ReadPachisiSettings(block);
  CountPachisiGame(s, true);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  CountPachisiGame(s, false);
  EXPECT_EQ(s.wins, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, PachisiCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));
} // namespace
