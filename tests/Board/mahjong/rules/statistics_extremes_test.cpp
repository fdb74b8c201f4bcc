// Counts read from a player's Var Urar Ezuze and Dedudu Rudoz blocks at their extremes: one
// more game never overflows them.
#include "mahjong/rules/MahjongTilesSettings.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Starts the game statistics at the ends of their integer fields and counts further games on top;
// the counters must stop at the end instead of wrapping. The parameterized tests first write the
// values to a settings block and read them back, so counting starts from what a stored block
// yields. Their parameters pair a start value with the value expected after one more game,
// unsigned for the first settings type and signed for the second.
class MahjongCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(MahjongCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  MahjongTilesSettings written;
  written.soloPlayed = written.soloWins = c.read;
  written.challengePlayed = written.challengeWins = written.challengeTies = c.read;
  written.soloAverage = 50.0;
  uint8_t block[kMahjongBlockSize] = {};
  WriteMahjongSettings(written, block);
  MahjongTilesSettings s = ReadMahjongSettings(block);
  CountMahjongSoloGame(s, 72, true);
  EXPECT_EQ(s.soloPlayed, c.afterOne);
  EXPECT_EQ(s.soloWins, c.afterOne);
  CountMahjongSoloGame(s, 10, false);
  EXPECT_EQ(s.soloWins, c.afterOne);
  // The average starts at 50 and takes in 72 and 10, so a proper mean stays between 10 and 72. A
  // played count that wrapped to 0 could spoil the division.
  EXPECT_TRUE(std::isfinite(s.soloAverage) && s.soloAverage >= 10.0 && s.soloAverage <= 72.0) << s.soloAverage;
  CountMahjongChallengeGame(s, true, false);
  CountMahjongChallengeGame(s, false, true);
  // Two games were counted, one won and one tied, so played rises by two but wins and ties by one.
  // From UINT32_MAX - 1 a plain + 2 would wrap to 0.
  EXPECT_EQ(s.challengePlayed, c.read >= UINT32_MAX - 1 ? UINT32_MAX : c.read + 2);
  EXPECT_EQ(s.challengeWins, c.afterOne);
  EXPECT_EQ(s.challengeTies, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, MahjongCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));

// An average of more pairs than a layout holds (72) reads as cleared; 72 stays.
TEST(MahjongDamagedBlock, AnAverageAboveWhatALayoutHoldsReadsAsCleared) {
  for (double average : {72.0, 72.01, 1e9}) {
    MahjongTilesSettings written;
    written.soloAverage = average;
    uint8_t block[kMahjongBlockSize] = {};
    WriteMahjongSettings(written, block);
    EXPECT_EQ(ReadMahjongSettings(block).soloAverage, average <= 72.0 ? average : 0.0) << average;
  }
}

// The streak is signed both ways: wins count up, losses down, and neither passes its end.
TEST(MahjongStreakExtremes, AStreakStopsAtItsEnds) {
  // A result on the other side restarts the streak instead of stepping it: a win at INT32_MIN
  // gives 1, a loss at INT32_MAX gives -1.
  const struct {
    int32_t read;
    bool won;
    int32_t after;
  } cases[] = {{INT32_MAX, true, INT32_MAX}, {INT32_MAX - 1, true, INT32_MAX}, {INT32_MIN, false, INT32_MIN},
               {INT32_MIN + 1, false, INT32_MIN}, {INT32_MIN, true, 1}, {INT32_MAX, false, -1}};
  for (const auto &c : cases) {
    MahjongTilesSettings s;
    s.soloStreak = c.read;
    CountMahjongSoloGame(s, 20, c.won);
    EXPECT_EQ(s.soloStreak, c.after) << c.read << (c.won ? " won" : " lost");
  }
}

class MemoryCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(MemoryCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  MemoryTilesSettings written;
  written.soloPlayed = written.challengePlayed = written.challengeWins = c.read;
  written.soloTotal = c.read;
  uint8_t block[kMemoryBlockSize] = {};
  WriteMemorySettings(written, block);
  MemoryTilesSettings s = ReadMemorySettings(block);
  // A score of 1 raises the total by 1, so one expected value serves both the total and the games
  // played.
  CountMemorySoloGame(s, 1, 3);
  EXPECT_EQ(s.soloPlayed, c.afterOne);
  EXPECT_EQ(s.soloTotal, c.afterOne);
  CountMemoryChallengeGame(s, true);
  EXPECT_EQ(s.challengePlayed, c.afterOne);
  EXPECT_EQ(s.challengeWins, c.afterOne);
  CountMemoryChallengeGame(s, false);
  EXPECT_EQ(s.challengeWins, c.afterOne);
}

// A solo score can be negative: the total stops at its floor too.
TEST(MemoryCountExtremes, TheScoreTotalStopsAtItsFloor) {
  MemoryTilesSettings s;
  // Five above the floor, a score of -40 would pass it by 35.
  s.soloTotal = INT32_MIN + 5;
  CountMemorySoloGame(s, -40, 0);
  EXPECT_EQ(s.soloTotal, INT32_MIN);
}

INSTANTIATE_TEST_SUITE_P(Extremes, MemoryCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
