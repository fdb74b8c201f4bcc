// Pachisi's counts are unsigned: read at their top, one more game leaves them there
// instead of wrapping to 0.
#include "pachisi/rules/PachisiSettings.h"

#include <gtest/gtest.h>

namespace {
struct Case {
  uint32_t read, afterOne;
};

class PachisiCountExtremes : public testing::TestWithParam<Case> {};

TEST_P(PachisiCountExtremes, OneMoreGameStopsAtTheTop) {
  const Case c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Extremes, PachisiCountExtremes,
                         testing::Values(Case{0, 1}, Case{0x7FFFFFFFu, 0x80000000u}, Case{UINT32_MAX - 1, UINT32_MAX},
                                         Case{UINT32_MAX, UINT32_MAX}));
} // namespace
