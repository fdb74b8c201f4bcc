/*
 * Checks the conversion from milliseconds to ticks, and the timer over a fake clock.
 */
#include "platform/WinOS/Timer.h"
#include "win32/time.h"

#include <gtest/gtest.h>

TEST(Timer, SixtyTicksASecondInWrappingArithmetic) {
  // The expected values fit ms * 3 / 50 in 32 bits: 0x55555556 * 3 wraps to 2, giving 0.
  struct Case {
    uint32_t ms, ticks;
  } cases[] = {{1000, 60}, {1001, 60}, {1017, 61}, {0, 0}, {0x55555556u, 0}, {0xFFFFFFFFu, 85899345u}};
  for (const auto &c : cases)
    EXPECT_EQ(MillisecondsToTicks(c.ms), c.ticks) << c.ms;
  compat::FakeClock clock(1017);
  Timer timer;
  EXPECT_EQ(timer.GetTicks(), 61u);
  EXPECT_EQ(timer.GetMilliseconds(), 1017u);
  EXPECT_EQ(compat::OpenTimePeriods(), 0) << "every resolution request is ended";
}
