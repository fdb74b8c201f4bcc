/*
 * Pins kit::rand to a known sequence and range, then checks that kit::SysRandom draws from the
 * same generator.
 */
#include "handheld/kit/kit_system.h"

#include <gtest/gtest.h>

TEST(KitRandom, ClassicFifteenBitSequence) {
  // The handheld C library's first values after srand(1).
  kit::srand(1);
  for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464})
    EXPECT_EQ(kit::rand(), expected);
  for (int i = 0; i < 1000; ++i) {
    int v = kit::rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, kit::kRandMax);
  }
}

TEST(KitRandom, SysRandomReseedsOnlyWithANonZeroSeed) {
  int16_t a = kit::SysRandom(5), b = kit::SysRandom(5);
  EXPECT_EQ(a, b);
  // With seed 5, `following` is rand's second value; SysRandom(5) uses up the first again, so
  // SysRandom(0) must go on with the second.
  kit::srand(5);
  kit::rand();
  int16_t following = int16_t(kit::rand());
  kit::SysRandom(5);
  EXPECT_EQ(kit::SysRandom(0), following);
}
