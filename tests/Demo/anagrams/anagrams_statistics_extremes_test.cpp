// Counts read from a player's Anagrams block at their extremes: one more game never
// overflows them, at every difficulty.
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

namespace {
class AnagramsCountExtremes : public testing::TestWithParam<CountExtreme> {};

TEST_P(AnagramsCountExtremes, OneMoreGameStopsAtTheTop) {
  const CountExtreme c = GetParam();
  for (int d = 0; d < 3; ++d) {
    AnagramsSettings written;
    written.gamesPlayed[d] = written.bunches[d] = written.completed[d] = c.read;
    uint8_t block[kAnagramsSettingsSize] = {};
    written.Write(block);
    AnagramsSettings s = AnagramsSettings::Read(block);
    s.CountGame(d, true, true);
    EXPECT_EQ(s.gamesPlayed[d], c.afterOne);
    EXPECT_EQ(s.bunches[d], c.afterOne);
    EXPECT_EQ(s.completed[d], c.afterOne);
    s.CountGame(d, false, false);
    EXPECT_EQ(s.bunches[d], c.afterOne);
    EXPECT_EQ(s.completed[d], c.afterOne);
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, AnagramsCountExtremes, testing::ValuesIn(CountExtremes()));
} // namespace
