// Checkers' counts are unsigned: read at their top, one more game leaves them there instead
// of wrapping to 0.
#include "checkers/rules/CheckersSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class CheckersCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(CheckersCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  CheckersSettings written;
  written.played = written.wins = written.draws = c.read;
  uint8_t block[kCheckersBlockSize] = {};
  WriteCheckersSettings(written, block);
  CheckersSettings s = ReadCheckersSettings(block);
  CountCheckersGame(s, true, false);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.draws, c.read);
  CountCheckersGame(s, false, true);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.draws, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, CheckersCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));
} // namespace
