// Counts and the net points read from a player's Backgammon block at their extremes: one
// more game, of every kind, never overflows them.
#include "backgammon/rules/BackgammonSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

using namespace backgammon;

namespace {
// Each parameter pairs a count as read with the value expected after one more game, so a case at
// the limit expects the count to stay there.
class BackgammonCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(BackgammonCountExtremes, OneMoreGameStopsAtTheLimits) {
  const CountExtreme c = GetParam();
  BackgammonSettings written;
  written.netPoints = written.gamesPlayed = written.wins = written.gammons = written.backgammons = c.read;
  written.gammoned = written.backgammoned = c.read;
  uint8_t block[kSettingsSize] = {};
  written.WriteStatistics(block);
  const struct {
    GameResult result;
    int32_t BackgammonSettings::*count; // the count the game adds to besides the games played
  } games[] = {{{1, false, false}, &BackgammonSettings::wins},
               {{2, true, false}, &BackgammonSettings::gammons},
               {{3, false, true}, &BackgammonSettings::backgammons},
               {{-2, true, false}, &BackgammonSettings::gammoned},
               {{-3, false, true}, &BackgammonSettings::backgammoned}};
  // Reading the block afresh for every kind of game keeps one result from adding to the next one's
  // counts.
  for (const auto &game : games) {
    BackgammonSettings s = BackgammonSettings::Read(block);
    AddGameResult(s, game.result);
    EXPECT_EQ(s.gamesPlayed, c.afterOne);
    EXPECT_EQ(s.*game.count, c.afterOne) << game.result.points;
  }
  // The net points move by the game's points, so only a win of 1 point can be held against
  // afterOne, which stands for one step.
  BackgammonSettings s = BackgammonSettings::Read(block);
  AddGameResult(s, {1, false, false});
  EXPECT_EQ(s.netPoints, c.afterOne);
}

TEST(BackgammonCountExtremes, NetPointsStopAtTheirFloor) {
  BackgammonSettings s;
  // One above the floor, a loss of 3 would land two below INT32_MIN, so the sum has to stop there.
  s.netPoints = INT32_MIN + 1;
  AddGameResult(s, {-3, false, true});
  EXPECT_EQ(s.netPoints, INT32_MIN);
  // The ceiling with a large win: 192 points from one below INT32_MAX.
  s.netPoints = INT32_MAX - 1;
  AddGameResult(s, {192, false, true});
  EXPECT_EQ(s.netPoints, INT32_MAX);
}

INSTANTIATE_TEST_SUITE_P(Extremes, BackgammonCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
