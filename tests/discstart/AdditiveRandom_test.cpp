// The launcher's generator against the C library's random(3) on the same state, its other
// types and state buffers, and the framework's Random drawing from it.
#include "discstart/AdditiveRandom.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
// A type-3 state as the seeding fills it, before its thrown-away draws.
std::vector<uint32_t> SeededTable(uint32_t seed) {
  // Word 0 packs the state's type and rear position as 5 * rear + type, so 3 stands for type 3
  // with the rear at 0. The 31 words after it are the table, each made from the one before by
  // wrapping 32-bit arithmetic.
  std::vector<uint32_t> state(32);
  state[0] = 3; // type 3, rear at word 0
  state[1] = seed;
  for (int i = 2; i < 32; ++i)
    state[i] = state[i - 1] * 1103515245u + 12345u;
  return state;
}

class AdditiveRandom : public ::testing::Test {
protected:
  // Room for 256 bytes, though the tests hand over only the first 128, which select type 3.
  uint32_t own_[64] = {};
  uint32_t *previous_ = nullptr;
  // The state in use before the test is kept, because own_ dies with the fixture and the generator
  // must not go on pointing into it.
  void SetUp() override { previous_ = InitAdditiveRandomState(1, own_, 128); }
  void TearDown() override {
    if (previous_)
      SetAdditiveRandomState(previous_);
  }
};

TEST_F(AdditiveRandom, FollowsTheLibraryGeneratorOnTheSameState) {
  for (uint32_t seed : {1u, 42u, 0x7fffffffu, 0xdeadbeefu}) {
    std::vector<uint32_t> reference = SeededTable(seed);
    // The library works inside this vector from here on, so its former state has to be put back
    // before the vector goes out of scope.
    char *before = setstate(reinterpret_cast<char *>(reference.data()));
    // Ten draws for each of the 31 table words are dropped, which InitAdditiveRandomState is
    // expected to have done by itself.
    for (int i = 0; i < 310; ++i)
      random();
    InitAdditiveRandomState(seed, own_, 128);
    // Counting gives one failure per seed instead of up to 100000.
    int mismatches = 0;
    for (int i = 0; i < 100000; ++i)
      mismatches += NextAdditiveRandom() != static_cast<int32_t>(random());
    setstate(before);
    EXPECT_EQ(mismatches, 0) << seed;
  }
}

TEST_F(AdditiveRandom, TheSameSeedGivesTheSameSequence) {
  SeedAdditiveRandom(1);
  std::vector<int32_t> first;
  for (int i = 0; i < 50; ++i)
    first.push_back(NextAdditiveRandom());
  SeedAdditiveRandom(1);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(NextAdditiveRandom(), first[static_cast<size_t>(i)]);
}

TEST_F(AdditiveRandom, TypeZeroIsTheLinearCongruentialGenerator) {
  uint32_t small[4] = {};
  InitAdditiveRandomState(7, small, sizeof small);
  uint32_t x = 7;
  for (int i = 0; i < 1000; ++i) {
    // The first draw from seed 7 is 7 * 1103515245 + 12345 = 7724619060, cut to its low 31 bits:
    // 1282168116.
    x = (x * 1103515245u + 12345u) & 0x7fffffffu;
    ASSERT_EQ(NextAdditiveRandom(), static_cast<int32_t>(x));
  }
  EXPECT_EQ(small[0], 0u);
}

TEST_F(AdditiveRandom, RefusesTooSmallAndCorruptStates) {
  const int32_t expected = [] {
    SeedAdditiveRandom(5);
    return NextAdditiveRandom();
  }();
  // Seeded again so that the next draw is the expected one only if neither refused call below
  // moves or replaces the state.
  SeedAdditiveRandom(5);
  uint32_t tiny = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(InitAdditiveRandomState(3, &tiny, 4), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "random: not enough state (4 bytes); ignored.\n");
  // 5 * 31 + 3 = 158 decodes to rear 31, while the table's positions run from 0 to 30.
  uint32_t corrupt[32] = {5 * 31 + 3}; // type 3 with its rear past the table
  testing::internal::CaptureStderr();
  EXPECT_EQ(SetAdditiveRandomState(corrupt), own_);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "random: state info corrupted; not changed.\n");
  EXPECT_EQ(NextAdditiveRandom(), expected);
}

TEST_F(AdditiveRandom, SwitchesBetweenStatesWhereTheyStopped) {
  InitAdditiveRandomState(9, own_, 128);
  for (int i = 0; i < 3; ++i)
    NextAdditiveRandom();
  // A twin of own_, drawn equally far. The five draws that follow from it foretell what own_ must
  // give when it is resumed.
  uint32_t mirror[32] = {};
  InitAdditiveRandomState(9, mirror, 128);
  for (int i = 0; i < 3; ++i)
    NextAdditiveRandom();
  std::vector<int32_t> ahead;
  for (int i = 0; i < 5; ++i)
    ahead.push_back(NextAdditiveRandom());
  uint32_t wide[64] = {};
  InitAdditiveRandomState(11, wide, 256);
  EXPECT_EQ(wide[0] % 5, 4u); // 256 bytes: type 4
  SetAdditiveRandomState(own_);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(NextAdditiveRandom(), ahead[static_cast<size_t>(i)]);
}

TEST_F(AdditiveRandom, TheFrameworksRandomDrawsFromIt) {
  UseAdditiveRandomForFramework();
  Random random(77);
  // The raw draws and the Random object share one generator, so it is seeded before each run over
  // the sequence.
  SeedAdditiveRandom(77);
  std::vector<uint32_t> raw;
  for (int i = 0; i < 20; ++i)
    raw.push_back(static_cast<uint32_t>(NextAdditiveRandom()));
  random.Seed(77);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(random.Draw(), raw[static_cast<size_t>(i)]);
  random.Seed(77);
  // Next(6) keeps the low three bits and rejects 6 and 7: a raw value ending in binary 111 is
  // skipped, one ending in 010 gives 2.
  uint32_t expected = 0;
  for (uint32_t value : raw)
    if ((value & 7u) < 6u) {
      expected = value & 7u;
      break;
    }
  EXPECT_EQ(random.Next(6), expected); // masked to 7, drawn again while 6 or more
  // The source belongs to the class and not to this object, so it would outlast the test.
  Random::SetRawSource(nullptr);
}
} // namespace
