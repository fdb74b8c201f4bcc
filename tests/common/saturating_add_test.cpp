/*
 * Checks that sums stop at the limits of the field's own type, signed or unsigned, whatever the
 * size of the amount added.
 */
#include "common/SaturatingAdd.h"

#include <gtest/gtest.h>

namespace {
struct Case32 {
  int32_t value;
  int64_t by;
  int32_t sum;
};

class SaturatingAdd32 : public testing::TestWithParam<Case32> {};

TEST_P(SaturatingAdd32, StopsAtTheLimits) {
  const Case32 c = GetParam();
  EXPECT_EQ(SaturatingAdd(c.value, c.by), c.sum);
}

// INT32_MAX with INT64_MAX and INT32_MIN with INT64_MIN overflow even a 64-bit sum, so widening
// the value before a plain addition would not be enough for these rows.
INSTANTIATE_TEST_SUITE_P(
    Extremes, SaturatingAdd32,
    testing::Values(Case32{0, 1, 1}, Case32{-1, 1, 0}, Case32{INT32_MAX, 1, INT32_MAX},
                    Case32{INT32_MAX, 191, INT32_MAX}, Case32{INT32_MAX - 1, 1, INT32_MAX},
                    Case32{INT32_MIN, 1, INT32_MIN + 1}, Case32{INT32_MIN, -1, INT32_MIN},
                    Case32{INT32_MAX, INT64_MAX, INT32_MAX}, Case32{INT32_MIN, INT64_MIN, INT32_MIN},
                    Case32{INT32_MIN, INT64_MAX, INT32_MAX}, Case32{INT32_MAX, INT64_MIN, INT32_MIN}));

TEST(SaturatingAdd, NarrowAndUnsignedFieldsStopAtTheirOwnLimits) {
  EXPECT_EQ(SaturatingAdd<int16_t>(INT16_MAX, 1), INT16_MAX);
  EXPECT_EQ(SaturatingAdd<int16_t>(INT16_MIN, -50), INT16_MIN);
  EXPECT_EQ(SaturatingAdd<uint32_t>(UINT32_MAX, 1), UINT32_MAX);
  EXPECT_EQ(SaturatingAdd<uint32_t>(0, -1), 0u);
  uint32_t count = UINT32_MAX - 1;
  // The first call reaches the maximum; the second must leave it there instead of wrapping to 0.
  CountUp(count);
  CountUp(count);
  EXPECT_EQ(count, UINT32_MAX);
}
} // namespace
