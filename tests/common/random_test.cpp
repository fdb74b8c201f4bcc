/*
 * Checks the single-step generator against a known value, and the seeded one for its limits, its
 * repeatability and its answer to a zero limit.
 */
#include "common/Random.h"

#include <gtest/gtest.h>

#include <string>

TEST(Random, ParkMillerMatchesThePublishedCheck) {
  uint32_t s = 1;
  for (int i = 0; i < 10000; ++i)
    s = ParkMillerStep(s);
  EXPECT_EQ(s, 1043618065u);
}

TEST(Random, BoundedDrawsRejectOutOfRangeValues) {
  Random r(12345);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(r.Next(1), 0u);
    EXPECT_LT(r.Next(3), 3u);
    EXPECT_LT(r.Next(4), 4u);
    EXPECT_LT(r.Next(1000), 1000u);
  }
  // Next(4) takes draws & 7 until one is below 4.
  Random a(99), b(99);
  // Both generators have seed 99, so b replays by hand the raw draws that a.Next(4) goes through,
  // and the accepted values must agree.
  uint32_t expected;
  do
    expected = b.Draw() & 7u;
  while (expected >= 4);
  EXPECT_EQ(a.Next(4), expected);
}

TEST(Random, SeedsReproduceTheirSequence) {
  Random a(7), b(7), zero(0);
  uint32_t first[5];
  for (auto &v : first) {
    v = a.Draw();
    EXPECT_EQ(v, b.Draw());
  }
  // Reseed takes no seed: it returns to the start of the sequence for the seed given at
  // construction.
  a.Reseed();
  for (auto v : first)
    EXPECT_EQ(a.Draw(), v);
  bool nonzero = false;
  for (int i = 0; i < 250; ++i)
    nonzero = nonzero || zero.Draw() != 0;
  EXPECT_TRUE(nonzero) << "the diagonal words keep seed 0 alive";
}

TEST(Random, ZeroLimitGivesZeroAndGoesToTheAssertHandler) {
  // Static because a lambda without captures can still reach it, and only such a lambda converts
  // to a plain function pointer.
  static std::string reported;
  Random r(5);
  EXPECT_EQ(r.Next(0), 0u); // no handler, as in the handheld programs
  Random::SetAssertHandler([](const char *expression, const char *, int) { reported = expression; });
  EXPECT_EQ(r.Next(0), 0u);
  // The handler belongs to the class, not to r, so it would otherwise stay set for later tests.
  Random::SetAssertHandler(nullptr);
  EXPECT_EQ(reported, "limit");
}
