/*
 * Checks joyGetPos over its 16 slots with a virtual stick attached and detached: bad parameters,
 * an empty slot, and a plugged stick's reading.
 */
#include "win32/joystick.h"

#include <gtest/gtest.h>

TEST(Joystick, AnEmptySlotIsUnpluggedAndOneOutsideTheSlotsIsRefused) {
  const UINT slots = joyGetNumDevs();
  ASSERT_EQ(slots, 16u);
  JOYINFO info{};
  EXPECT_EQ(joyGetPos(slots, &info), UINT(JOYERR_PARMS));
  EXPECT_EQ(joyGetPos(0, nullptr), UINT(JOYERR_PARMS));
  EXPECT_EQ(joyGetPos(slots - 1, &info), UINT(JOYERR_UNPLUGGED));
}

TEST(Joystick, APluggedStickReadsItsAxesAndButtons) {
  const int index = compat::AttachVirtualJoystick();
  ASSERT_GE(index, 0);
  // Signed axes come back shifted up by 32768: -32768 reads 0, 0 reads 32768 and 32767 reads
  // 65535.
  compat::SetVirtualJoystick(index, -32768, 32767, 0, 0b0101);
  JOYINFO info{};
  ASSERT_EQ(joyGetPos(UINT(index), &info), UINT(JOYERR_NOERROR));
  EXPECT_EQ(info.wXpos, 0u);      // full left
  EXPECT_EQ(info.wYpos, 65535u);  // full down
  EXPECT_EQ(info.wZpos, 32768u);  // centred
  EXPECT_EQ(info.wButtons, 0b0101u);
  compat::DetachVirtualJoystick(index);
  EXPECT_EQ(joyGetPos(UINT(index), &info), UINT(JOYERR_UNPLUGGED));
}
