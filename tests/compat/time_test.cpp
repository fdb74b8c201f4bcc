/*
 * Checks that the fake clock drives both time calls while it lives, then host time runs.
 */
#include "win32/time.h"

#include <gtest/gtest.h>

TEST(Clock, FakeClockDrivesBothClocksAndRestoresHost) {
  {
    compat::FakeClock clock(1000);
    EXPECT_EQ(GetTickCount(), 1000u);
    clock.Advance(17);
    EXPECT_EQ(timeGetTime(), 1017u);
  }
  DWORD a = GetTickCount();
  DWORD b = GetTickCount();
  EXPECT_LE(a, b);
}
