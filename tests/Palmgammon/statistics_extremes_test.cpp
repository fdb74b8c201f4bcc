// The program's counts and point sums are unsigned: read at their top, one more game leaves
// them there instead of wrapping to 0.
#include "Palmgammon/rules/preferences_record.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace gammon {
namespace {
class GammonCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(GammonCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  PreferencesRecord written;
  written.stats = {c.read, c.read, c.read, c.read, 0};
  PreferencesRecord r;
  ASSERT_TRUE(r.Read(written.Bytes()));
  r.stats.CountGame(true, 1);
  EXPECT_EQ(r.stats.wins, c.afterOne);
  EXPECT_EQ(r.stats.pointsGained, c.afterOne);
  r.stats.CountGame(false, 1);
  EXPECT_EQ(r.stats.losses, c.afterOne);
  EXPECT_EQ(r.stats.pointsLost, c.afterOne);
  r.stats.CountGame(true, 192);
  EXPECT_GE(r.stats.pointsGained, c.afterOne);
  EXPECT_EQ(r.stats.lastGamePoints, 192u);
}

INSTANTIATE_TEST_SUITE_P(Extremes, GammonCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));
} // namespace
} // namespace gammon
