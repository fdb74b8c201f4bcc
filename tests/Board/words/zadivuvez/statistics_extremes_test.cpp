// Counts and the score sum read from a player's Zadi Vuvez block at their extremes: one
// more game never overflows or wraps them.
#include "words/zadivuvez/WYachtSettings.h"

#include <gtest/gtest.h>

namespace {
struct Case {
  int16_t count, countAfter; // a 16-bit count and what one more game makes of it
  int32_t sum;
  int total;
  int32_t sumAfter;
};

class ZadiVuvezCountExtremes : public testing::TestWithParam<Case> {};

TEST_P(ZadiVuvezCountExtremes, OneMoreGameStopsAtTheLimits) {
  const Case c = GetParam();
  for (int level = 0; level < 3; ++level) {
    WYachtSettings written;
    written.soloGames[level] = written.multiGames[level] = written.winCount[level] = c.count;
    written.yachts[level] = written.bonusWords[level] = c.count;
    written.scoreSum[level] = c.sum;
    uint8_t block[WYACHT_SETTINGS_SIZE] = {};
    written.Write(block);
    WYachtSettings s;
    s.Read(block);
    s.CountGame(level, true, false, false);
    s.CountGame(level, false, true, false);
    s.AddScore(level, c.total, true, 1);
    EXPECT_EQ(s.soloGames[level], c.countAfter);
    EXPECT_EQ(s.multiGames[level], c.countAfter);
    EXPECT_EQ(s.winCount[level], c.countAfter);
    EXPECT_EQ(s.yachts[level], c.countAfter);
    EXPECT_EQ(s.bonusWords[level], c.countAfter);
    EXPECT_EQ(s.scoreSum[level], c.sumAfter);
    s.AverageScore(level); // the mean of extreme counts is a number, whatever it is
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, ZadiVuvezCountExtremes,
                         testing::Values(Case{0, 1, 0, 250, 250}, Case{-1, 0, -1, 1, 0},
                                         Case{INT16_MAX, INT16_MAX, INT32_MAX, 191, INT32_MAX},
                                         Case{INT16_MIN, INT16_MIN + 1, INT32_MIN, -5, INT32_MIN},
                                         Case{INT16_MAX - 1, INT16_MAX, INT32_MAX - 10, 250, INT32_MAX}));
// A damaged block's sum gives an average between the lowest and the highest score: a
// 10-digit mean of one game with a high score of 300 reads as 300.
TEST(ZadiVuvezDamagedBlock, TheAverageStaysBetweenTheLowestAndTheHighestScore) {
  const struct {
    int32_t sum;
    int16_t games, low, high;
    int32_t average;
  } cases[] = {{INT32_MAX, 1, 40, 300, 300}, {INT32_MIN, 1, 40, 300, 40}, {600, 3, 40, 300, 200},
               {900, 3, 400, 300, 300}};
  for (const auto &c : cases) {
    WYachtSettings s;
    s.scoreSum[0] = c.sum;
    s.soloGames[0] = c.games;
    s.lowScore[0] = c.low;
    s.highScore[0] = c.high;
    EXPECT_EQ(s.AverageScore(0), c.average) << c.sum;
  }
}
} // namespace
