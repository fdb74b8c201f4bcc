// Battling Ships' counts are unsigned: read at their top, one more game leaves them there
// instead of wrapping to 0.
#include "battleships/rules/BattleRecords.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class BattleCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(BattleCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  BattleSettings written;
  written.played = written.wins = written.tied = c.read;
  uint8_t block[kBattleBlockSize] = {};
  WriteBattleSettings(written, block);
  BattleSettings s = ReadBattleSettings(block);
  CountBattleGame(s, true, false);
  EXPECT_EQ(s.played, c.afterOne);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.tied, c.read);
  CountBattleGame(s, false, true);
  EXPECT_EQ(s.wins, c.afterOne);
  EXPECT_EQ(s.tied, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, BattleCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));
} // namespace
