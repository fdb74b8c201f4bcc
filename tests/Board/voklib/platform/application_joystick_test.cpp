#include "platform/WinOS/Application.h"
#include "win32/joystick.h"

#include <gtest/gtest.h>

// The application counts the slots whose position it could read when it was made.
TEST(ApplicationJoysticks, TheCountIsTheSlotsReadAtConstruction) {
  const int before = Application().GetNumJoysticks();
  const int first = compat::AttachVirtualJoystick(), second = compat::AttachVirtualJoystick();
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  Application withTwo;
  EXPECT_EQ(withTwo.GetNumJoysticks(), before + 2);
  compat::DetachVirtualJoystick(second);
  EXPECT_EQ(withTwo.GetNumJoysticks(), before + 2); // nothing reads the joysticks again
  EXPECT_EQ(Application().GetNumJoysticks(), before + 1);
  compat::DetachVirtualJoystick(first);
  EXPECT_EQ(Application().GetNumJoysticks(), before);
}
