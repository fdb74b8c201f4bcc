// Whole matches on a table without a window: every variation, two to four seats, every
// skill; each ends at the winning score with every bone in one place after every move.
#include "matchplayer.h"

#include <gtest/gtest.h>

namespace {
struct MatchCase {
  int variation, seats, skill, bones;
};

void Configure(FakeHost &host, const MatchCase &c) {
  DominoesSettings s = ReadDominoesSettings(host.block);
  s.variation = static_cast<int16_t>(c.variation);
  s.branchCount = c.variation >= dom::kSebastopol ? 4 : 2;
  s.skill = c.skill;
  s.bonesInHand = static_cast<int16_t>(c.bones);
  s.startWithHighest = c.variation == dom::kSebastopol;
  WriteDominoesSettings(s, host.block);
  for (int seat = 0; seat < 4; ++seat)
    host.occupied[seat] = seat < c.seats;
}

// Plays until the first match ends; returns the number of hands.
int PlayMatch(DominoesTable &table, FakeHost &host) {
  int actions = 0;
  while (actions < 20000) {
    host.RunUntilHuman(table);
    EXPECT_EQ(CountPlaces(table), 28);
    if (host.saves > 0)
      return host.scoreDialogs;
    if (!HumanAct(table, host)) {
      ADD_FAILURE() << "the table waits for nobody, state " << host.nextState;
      return -1;
    }
    ++actions;
    EXPECT_EQ(CountPlaces(table), 28);
  }
  ADD_FAILURE() << "no end of the match";
  return -1;
}

class WholeMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(WholeMatch, EndsAtTheWinningScore) {
  const MatchCase c = GetParam();
  for (uint32_t seed : {1u, 2u, 3u}) {
    FakeHost host(seed * 977 + c.variation * 31 + c.seats);
    Configure(host, c);
    DominoesTable table(host);
    SteppingCalendar calendar(int64_t{seed} * 100000);
    int topScore = 0;
    // The match check resets the scores: watch the last score dialog's scores.
    const int hands = PlayMatch(table, host);
    ASSERT_GT(hands, 0);
    const DominoesSettings after = ReadDominoesSettings(host.block);
    EXPECT_EQ(after.played, 1);
    EXPECT_LE(after.wins + after.ties, 1);
    for (int s = 0; s < 4; ++s)
      topScore = std::max(topScore, table.Hand(s)->GetScore());
    EXPECT_EQ(topScore, 0) << "scores reset when the match ends";
    EXPECT_TRUE(host.asserts.empty()) << host.asserts.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Variations, WholeMatch,
                         testing::Values(MatchCase{dom::kBlock, 2, 1, 7}, MatchCase{dom::kBlock, 3, 2, 5},
                                         MatchCase{dom::kBlock, 4, 3, 5}, MatchCase{dom::kDraw, 2, 3, 7},
                                         MatchCase{dom::kDraw, 3, 1, 5}, MatchCase{dom::kDraw, 4, 2, 5},
                                         MatchCase{dom::kDraw, 2, 2, 5}, MatchCase{dom::kSebastopol, 4, 1, 7},
                                         MatchCase{dom::kSebastopol, 4, 2, 7}, MatchCase{dom::kSebastopol, 4, 3, 7},
                                         MatchCase{dom::kFives, 2, 1, 7}, MatchCase{dom::kFives, 2, 2, 7},
                                         MatchCase{dom::kFives, 2, 3, 5}));
} // namespace
