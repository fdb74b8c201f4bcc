// Chinese Checkers' counts are unsigned: read at their top, one more game leaves them there
// instead of wrapping to 0, and the mean of the moves, which divides by the count, stays a
// mean.
#include "chinesecheckers/rules/ChineseRecords.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
class ChineseCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(ChineseCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  ChineseSettings written;
  written.played = written.wins = c.read;
  written.fewestMoves = 40;
  written.averageMoves = 40.0f;
  uint8_t block[kChineseBlockSize] = {};
  WriteChineseSettings(written, block);
  ChineseSettings s = ReadChineseSettings(block);
  AddChineseGame(s, 50, true);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  AddChineseGame(s, 60, false);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.fewestMoves, 40u);
  EXPECT_TRUE(std::isfinite(s.averageMoves)) << c.read;
  EXPECT_GE(s.averageMoves, 40.0f) << c.read;
  EXPECT_LE(s.averageMoves, 60.0f) << c.read;
}

INSTANTIATE_TEST_SUITE_P(Extremes, ChineseCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));

// A mean of moves that no games make (a NaN, an infinity, a negative or one past every
// count) reads as 0, and the next game's mean is a number again.
TEST(ChineseAverageExtremes, AMeanNoGamesMakeReadsAsZero) {
  for (float read : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f,
                     std::numeric_limits<float>::max()}) {
    ChineseSettings written;
    written.played = 4;
    written.averageMoves = read;
    uint8_t block[kChineseBlockSize] = {};
    WriteChineseSettings(written, block);
    ChineseSettings s = ReadChineseSettings(block);
    EXPECT_EQ(s.averageMoves, 0.0f) << read;
    AddChineseGame(s, 50, true);
    EXPECT_EQ(s.averageMoves, 10.0f) << read;
  }
}
} // namespace
