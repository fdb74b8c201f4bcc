// The wide scan of open captures gives what the pit-by-pit scan gives: the two lists, the
// evaluation and the search's choice, node and leaf counts, on random positions (landings
// from the counts and, for some, landings of their own or none).
#include "mancala/rules/MancalaSearch.h"
#include "mancala/rules/MancalaWideScan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
// Everything one run yields. The defaulted equality compares the arrays element by element, so a
// field added here is checked without further code.
struct Result {
  int16_t threats[6], captures[6];
  int16_t evaluation[2];
  int16_t best;
  int32_t value, nodes, leaves, cutoffs;
  bool operator==(const Result &o) const = default;
};

Result Work(const MancalaSnapshot &s, int skill, int total, uint32_t seed) {
  Result r{};
  MancalaSearch search;
  if (mancala::UsesWideScan())
    mancala::WideOpenCaptures(s, r.threats, r.captures);
  else {
    mancala::FindThreats(s, r.threats);
    mancala::FindCaptures(s, r.captures);
  }
  r.evaluation[0] = mancala::Evaluate(s, 0, total);
  r.evaluation[1] = mancala::Evaluate(s, 1, total);
  // Each run restarts the generator from the same seed, so the two searches draw the same numbers
  // as long as they ask the same questions in the same order.
  std::mt19937 random(seed);
  search.Start(s, skill, total, [&](int n) { return int(random() % uint32_t(n)); });
  search.Run();
  r.best = search.best;
  r.value = search.frames[0].value;
  r.nodes = search.nodes, r.leaves = search.leaves, r.cutoffs = search.cutoffs;
  return r;
}

TEST(WideScan, GivesWhatThePitByPitScanGives) {
  // The scan switch outlives this test and the loop leaves it off, so the setting found here is
  // put back at the end.
  const bool wide = mancala::UsesWideScan();
  if (!wide)
    GTEST_SKIP() << "the processor has no byte shuffle";
  std::mt19937 random(11);
  int compared = 0;
  for (int n = 0; n < 3000; ++n) {
    MancalaSnapshot s;
    int total = 0;
    for (int p = 0; p < 14; ++p) {
      const bool store = p == 6 || p == 13;
      // One count in five is forced to 0, to give empty pits to land in. Otherwise stores get 0 to
      // 19 and pits 0 to 6, or 0 to 14 in every third position, enough for a full lap of 13. Those
      // fuller positions are the ones searched at skill 1.
      s.count[p] = static_cast<int8_t>(random() % 5 == 0 ? 0 : random() % (store ? 20 : n % 3 == 0 ? 15 : 7));
      total += s.count[p];
    }
    s.turn = static_cast<int8_t>(random() & 1);
    FillLandings(s);
    // Must follow FillLandings, which would overwrite these made-up landings.
    for (int p = 0; p < 14 && n % 5 == 0; ++p)
      if (random() % 3 == 0)
        s.landing[p] = random() % 4 == 0 ? NO_LANDING : static_cast<int8_t>(random() % 14);
    const int base = s.turn ? 7 : 0;
    bool stones = false;
    for (int i = 0; i < 6; ++i)
      stones |= s.count[base + i] > 0;
    // With no stones in the mover's row there is nothing to sow, so the position is left out.
    if (!stones)
      continue;
    const int skill = 1 + n % 3;
    mancala::UseWideScan(true);
    const Result fast = Work(s, skill, total, uint32_t(n));
    mancala::UseWideScan(false);
    const Result plain = Work(s, skill, total, uint32_t(n));
    ASSERT_TRUE(fast == plain) << "position " << n;
    ++compared;
  }
  mancala::UseWideScan(wide);
  // Keeps the skipped positions from hollowing out the test: more than 2000 of the 3000 must have
  // been compared.
  EXPECT_GT(compared, 2000);
}
} // namespace
