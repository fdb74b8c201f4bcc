// Counts read from a player's Reversi block at their extremes: one more game never
// overflows them.
#include "reversi/rules/ReversiRecords.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
// Writes a block with its three counts at an extreme, reads it back and counts two games, so the
// limit has to hold through both the storing and the counting.
class ReversiCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(ReversiCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  ReversiSettings written;
  written.played = written.wins = written.tied = c.read;
  uint8_t block[kReversiBlockSize] = {};
  WriteReversiSettings(written, block);
  ReversiSettings s = ReadReversiSettings(block);
  CountReversiGame(s, true, false, 40);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.tied, c.read);
  // A tie after the win: wins stays put, tied now takes its step, and 32 does not lower the best
  // score of 40.
  CountReversiGame(s, false, true, 32);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.tied, c.afterOne);
  EXPECT_EQ(s.highScore, 40);
}

INSTANTIATE_TEST_SUITE_P(Extremes, ReversiCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
