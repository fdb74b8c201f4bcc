// Counts read from a player's Master Match block at their extremes: one more game or board
// never overflows them, and the mean of the guesses stays a mean.
#include "mastermatch/rules/MasterRecords.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
class MasterCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(MasterCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  MasterSettings written;
  written.gamesPlayed = written.gameWins = written.gamesDrawn = written.boardsPlayed = c.read;
  written.averageGuesses = 6.0f;
  uint8_t block[kMasterBlockSize] = {};
  WriteMasterSettings(written, block);
  MasterSettings s = ReadMasterSettings(block);
  CountMasterGame(s, true, false);
  EXPECT_EQ(s.gamesPlayed, c.afterOne);
  EXPECT_EQ(s.gameWins, c.afterOne);
  EXPECT_EQ(s.gamesDrawn, c.read);
  CountMasterGame(s, false, true);
  EXPECT_EQ(s.gameWins, c.afterOne);
  EXPECT_EQ(s.gamesDrawn, c.afterOne);
  CountMasterBoard(s, 8, true);
  EXPECT_EQ(s.boardsPlayed, c.afterOne);
  // Between the mean before and the new board's guesses, whatever the count said.
  EXPECT_TRUE(std::isfinite(s.averageGuesses)) << c.read;
  EXPECT_GE(s.averageGuesses, 6.0f) << c.read;
  EXPECT_LE(s.averageGuesses, 8.0f) << c.read;
}

INSTANTIATE_TEST_SUITE_P(Extremes, MasterCountExtremes, testing::ValuesIn(CountExtremes()));

// A mean of guesses that no boards make (a NaN, an infinity, a negative or one past every
// count) reads as 0, and the next board's mean is a number again.
TEST(MasterAverageExtremes, AMeanNoBoardsMakeReadsAsZero) {
  for (float read : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(), -1.0f,
                     std::numeric_limits<float>::max()}) {
    MasterSettings written;
    written.boardsPlayed = 3;
    written.averageGuesses = read;
    uint8_t block[kMasterBlockSize] = {};
    WriteMasterSettings(written, block);
    MasterSettings s = ReadMasterSettings(block);
    EXPECT_EQ(s.averageGuesses, 0.0f) << read;
    CountMasterBoard(s, 8, true);
    EXPECT_EQ(s.averageGuesses, 2.0f) << read;
  }
}
} // namespace
