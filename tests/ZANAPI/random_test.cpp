#include "ZANAPI/RandomGenerator.h"
#include "TestUtil.h"
#include "win32/time.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using zanapi_test::Hex;

TEST(RandomGenerator, StreamIsMd5OfPoolAndBlockCounter) {
  // Reference from hashlib: pool = MD5("seed"), block k = MD5(pool || LE64(k)).
  RandomGenerator random(std::string("seed"));
  std::string bytes(40, '\0');
  random.GetBytes(bytes);
  EXPECT_EQ(Hex(bytes), "3fd70ab7f088bba547fe4e283ad840a32a3f5c73807d3e5b02b03c1cb2f8e80770527192f2a95111");
}

TEST(RandomGenerator, AddSeedHashesThePoolWithTheSeed) {
  // pool = MD5(MD5("seed") || "more")
  RandomGenerator random(std::string("seed"));
  random.AddSeed("more");
  std::string bytes(20, '\0');
  random.GetBytes(bytes);
  EXPECT_EQ(Hex(bytes), "5fca5f2c53fd44da213c734fb861d5381a9da3ea");
}

TEST(RandomGenerator, LeftoverBytesCarryIntoTheNextCall) {
  RandomGenerator whole(std::string("carry")), split(whole);
  std::string twenty(20, '\0'), first(10, '\0'), second(10, '\0');
  whole.GetBytes(twenty);
  split.GetBytes(first);
  split.GetBytes(second);
  EXPECT_EQ(first + second, twenty);
}

TEST(RandomGenerator, SystemEntropyMakesEveryGeneratorDiffer) {
  std::string a = RandomGenerator::GatherSystemEntropy(), b = RandomGenerator::GatherSystemEntropy();
  ASSERT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  RandomGenerator first, second;
  std::string x(32, '\0'), y(32, '\0');
  first.GetBytes(x);
  second.GetBytes(y);
  EXPECT_NE(x, y);
}

// The tick count held: the system time goes on between the two seeds, and with an odd tick
// count's high half XORed into its low half a tick could cancel the counter's step.
TEST(RandomGenerator, GatheredSeedsDifferInTheSameInstant) {
  compat::FakeClock clock(0);
  std::string a = RandomGenerator::GatherSeed(), b = RandomGenerator::GatherSeed();
  EXPECT_EQ(a.size(), 8u);
  EXPECT_NE(a, b);
}
