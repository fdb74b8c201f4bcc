// Counts read from a player's Hearts block at their extremes: one more game never overflows
// them. A negative count reads as 0, so one more game makes it 1.
#include "Demo/hearts/rules/HeartsBlock.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class HeartsCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(HeartsCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  const int32_t afterOne = c.read < 0 ? 1 : c.afterOne;
  uint8_t block[kHeartsBlockSize] = {};
  WriteHeartsOptionDefaults(block);
  ClearHeartsStatistics(block);
  for (int at : {kGamesPlayedAt, kWinsAt, kMoonsAt})
    WriteOptionInt(block, at, c.read);
  RecordHeartsGameEnd(block, true, 60);
  RecordHeartsMoon(block);
  const HeartsBlock b = ReadHeartsBlock(block, sizeof block);
  EXPECT_EQ(b.gamesPlayed, afterOne);
  EXPECT_EQ(b.wins, afterOne);
  EXPECT_EQ(b.moons, afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, HeartsCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
