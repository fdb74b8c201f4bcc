// Averages read from files: values a count's mean can be stay, the rest read as a cleared 0.
#include "common/AverageAsRead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(AverageAsRead, KeepsWhatACountsMeanCanBeAndClearsTheRest) {
  EXPECT_EQ(AverageAsRead(2.5f), 2.5f);
  EXPECT_EQ(AverageAsRead(2147483520.0f), 2147483520.0f); // the largest float below 2^31
  EXPECT_EQ(AverageAsRead(2147483647.0), 2147483647.0);
  const float floats[] = {2147483648.0f, float(INT32_MAX), -1.0f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::denorm_min()};
  for (float f : floats)
    EXPECT_EQ(AverageAsRead(f), 0.0f) << f;
  const double doubles[] = {2147483648.0, 1e300, -std::numeric_limits<double>::denorm_min()};
  for (double d : doubles)
    EXPECT_EQ(AverageAsRead(d), 0.0) << d;
  // -0.0 reads as +0, so it shows "0.00", never "-0.00".
  EXPECT_FALSE(std::signbit(AverageAsRead(-0.0f)));
  EXPECT_FALSE(std::signbit(AverageAsRead(-0.0)));
}
