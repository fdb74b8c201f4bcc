// Counts read from a player's Chess block at their extremes: one more game, of each result,
// never overflows them.
#include "chess/ChessSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class ChessCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(ChessCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  ChessSettings written;
  written.gamesPlayed = written.gamesWon = written.gamesLost = written.gamesDrawn = c.read;
  uint8_t block[kChessSettingsSize] = {};
  WriteChessSettings(written, block);
  for (int result : {1, 2, 3}) {
    ChessSettings s = ReadChessSettings(block);
    CountChessGame(s, result);
    EXPECT_EQ(s.gamesPlayed, c.afterOne);
    EXPECT_EQ(s.gamesWon, result == 1 ? c.afterOne : c.read) << result;
    EXPECT_EQ(s.gamesLost, result == 2 ? c.afterOne : c.read) << result;
    EXPECT_EQ(s.gamesDrawn, result == 3 ? c.afterOne : c.read) << result;
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, ChessCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
