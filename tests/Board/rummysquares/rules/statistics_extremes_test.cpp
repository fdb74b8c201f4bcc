// Rummy Squares' counts are unsigned: read at their top, one more game leaves them there
// instead of wrapping to 0.
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumTypes.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
void Put32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(v >> (8 * i));
}

class RumCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(RumCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  uint8_t block[RUM_SETTINGS_SIZE] = {};
  WriteRumDefaults(block);
  Put32(block + 16, c.read); // games played
  Put32(block + 20, c.read); // games won
  AddRumResult(block, true);
  EXPECT_EQ(ReadRumSettings(block).played, c.afterOne);
  EXPECT_EQ(ReadRumSettings(block).wins, c.afterOne);
  AddRumResult(block, false);
  EXPECT_EQ(ReadRumSettings(block).wins, c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, RumCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));
} // namespace
