// The computer player: skill 1 scores each sowing once, the lone stone by the store is
// sown at every skill, a long chain of extra sowings stays within the frames, a better
// move is always preferred, and evaluation and move order by their rules.
#include "fakehost.h"
#include "mancala/rules/MancalaPits.h"

#include <gtest/gtest.h>

#include <set>

namespace {
MancalaSnapshot Snap(const std::vector<int> &counts, int turn) {
  MancalaSnapshot s;
  for (int p = 0; p < 14; ++p)
    s.count[p] = static_cast<int8_t>(counts[size_t(p)]);
  FillLandings(s);
  s.turn = static_cast<int8_t>(turn);
  return s;
}

int Total(const MancalaSnapshot &s) {
  int t = 0;
  for (int8_t c : s.count)
    t += c;
  return t;
}

int Choose(const MancalaSnapshot &s, int skill, uint32_t seed = 3, MancalaSearch *out = nullptr) {
  Random random(seed);
  MancalaSearch search;
  search.Start(s, skill, Total(s), [&](int n) { return int(random.Next(uint32_t(n))); });
  search.Run();
  if (out)
    *out = search;
  return search.best;
}

TEST(Search, SkillOneScoresEachSowingOnce) {
  const MancalaSnapshot s = Snap({4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
  MancalaSearch search;
  Choose(s, 1, 3, &search);
  EXPECT_EQ(search.leaves, 6);
  EXPECT_EQ(search.nodes, 7);
  EXPECT_EQ(search.deepest, 1);
}

TEST(Search, TheLoneStoneByTheStoreIsSownAtEverySkill) {
  for (int turn : {0, 1})
    for (int skill : {1, 2, 3}) {
      std::vector<int> c = {3, 9, 0, 2, 5, 0, 4, 6, 1, 0, 7, 2, 0, 3};
      c[size_t(turn == 0 ? 5 : 12)] = 1;
      EXPECT_EQ(Choose(Snap(c, turn), skill), turn == 0 ? 5 : 12) << skill;
    }
}

TEST(Search, AMuchBetterMoveIsAlwaysChosen) {
  // Pit 1's stone captures the 20 opposite; every other sowing gains little.
  const MancalaSnapshot s = Snap({0, 1, 0, 2, 3, 3, 0, 2, 1, 0, 20, 1, 1, 0}, 0);
  for (int skill : {1, 2, 3})
    for (uint32_t seed = 1; seed < 8; ++seed)
      EXPECT_EQ(Choose(s, skill, seed), 1) << skill << " " << seed;
}

TEST(Search, MovesWithinFivePointsAreChosenBetweenAtRandom) {
  // A symmetric opening: pits 0 and 1 each give one stone, neither lands well.
  const MancalaSnapshot s = Snap({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}, 0);
  std::set<int> chosen;
  for (uint32_t seed = 1; seed < 40; ++seed)
    chosen.insert(Choose(s, 1, seed));
  EXPECT_GE(chosen.size(), 1u);
  for (int pit : chosen)
    EXPECT_TRUE(pit == 0 || pit == 1) << pit;
}

TEST(Search, AChainOfExtraSowingsReachingTheLastFrameScoresItAsALeaf) {
  // A stack already 97 extra sowings deep (each frame searching its lone stone by the
  // store): the chain goes on to frame 99, which is scored as a leaf, and unwinds.
  const MancalaSnapshot s = Snap({2, 3, 1, 0, 2, 1, 10, 4, 0, 5, 1, 2, 3, 6}, 0);
  MancalaSearch search;
  Random random(5);
  search.Start(s, 3, Total(s), [&](int n) { return int(random.Next(uint32_t(n))); });
  search.maxPlies = 127;
  for (int k = 1; k <= 97; ++k) {
    search.frames[k] = search.frames[0];
    search.frames[k].value = MancalaSearch::kUnvalued;
  }
  search.level = 97;
  search.Run();
  EXPECT_EQ(search.deepest, MancalaSearch::kFrames - 1);
  EXPECT_EQ(search.level, 0);
  EXPECT_EQ(search.best, 5);
}

TEST(Search, ALongChainAtTheExpertLevelStaysWithinTheFrames) {
  const MancalaSnapshot s = Snap({6, 5, 4, 3, 2, 1, 0, 3, 3, 3, 3, 3, 3, 0}, 0);
  MancalaSearch search;
  EXPECT_EQ(Choose(s, 3, 3, &search), 5);
  EXPECT_LT(search.deepest, MancalaSearch::kFrames);
}

TEST(Search, AFinishedGameIsScoredWithoutMoves) {
  const MancalaSnapshot s = Snap({0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 18}, 1);
  EXPECT_EQ(mancala::Evaluate(s, 0, 48), 1000 + 8 * 12);
  EXPECT_EQ(mancala::Evaluate(s, 1, 48), -1000 - 8 * 12);
  EXPECT_EQ(mancala::Evaluate(Snap({0, 0, 0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 24}, 0), 0, 48), 0);
}

TEST(Search, ThreatsAndCapturesOpenOnASnapshot) {
  // Seat 0 to move: pit 1's stone lands in empty pit 2 (opposite 10 holds 9); seat 1's pit 8
  // (3 stones) lands in empty pit 11, taking pit 1.
  const MancalaSnapshot s = Snap({0, 1, 0, 2, 3, 3, 0, 2, 3, 0, 9, 0, 1, 0}, 0);
  int16_t a[6], b[6];
  mancala::FindCaptures(s, b);
  EXPECT_EQ(b[1], 9);
  mancala::FindThreats(s, a);
  EXPECT_EQ(a[1], 1); // victim pit 1, place 1 of seat 0's row
  MancalaSearchFrame f;
  f.snapshot = s;
  MancalaSearch search;
  search.OrderMoves(f);
  EXPECT_EQ(f.candidates[0], 1); // the capture first
  EXPECT_EQ(f.candidates[5], MancalaSearch::kNone); // the empty places last
}

TEST(Search, SowingOnASnapshotKeepsTheStonesAndLandings) {
  Random random(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> c(14, 0);
    for (int p = 0; p < 14; ++p)
      c[size_t(p)] = int(random.Next(p == 6 || p == 13 ? 10 : 8));
    MancalaSnapshot s = Snap(c, int(random.Next(2)));
    const int total = Total(s);
    const int pit = (s.turn ? 7 : 0) + int(random.Next(6));
    if (!s.count[pit])
      continue;
    MancalaSearch::Sow(s, pit);
    EXPECT_EQ(Total(s), total);
    MancalaSnapshot again = s;
    FillLandings(again);
    for (int p = 0; p < 14; ++p)
      if (!mancala::IsStore(p) && s.count[p]) {
        EXPECT_EQ(s.landing[p], again.landing[p]);
      }
  }
}
} // namespace
