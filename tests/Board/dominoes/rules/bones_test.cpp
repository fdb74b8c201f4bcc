// The set, the pictures' cels, the hit test of the heap's backs, the pile's shuffle and
// spread, and the grading of a bone.
#include "dominoes/rules/DomBones.h"
#include "tablefixture.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <set>

TEST(DominoSet, NumbersPipsAndDoublets) {
  int pips = 0;
  std::vector<int> doublets;
  std::set<std::pair<int, int>> pairs;
  for (int n = 0; n < 28; ++n) {
    pips += dom::LowPip(n) + dom::HighPip(n);
    EXPECT_LE(dom::LowPip(n), dom::HighPip(n));
    EXPECT_EQ(dom::BoneNumber(dom::HighPip(n), dom::LowPip(n)), n);
    pairs.insert({dom::LowPip(n), dom::HighPip(n)});
    if (dom::IsDoubletNumber(n))
      doublets.push_back(n);
  }
  EXPECT_EQ(pips, 168);
  EXPECT_EQ(pairs.size(), 28u);
  EXPECT_EQ(doublets, (std::vector<int>{0, 7, 13, 18, 22, 25, 27}));
  EXPECT_FALSE(dom::IsDoubletNumber(dom::kMarkerBone));
  EXPECT_EQ(dom::BoneNumber(0, 7), -1);
}

TEST(DominoSet, FaceCelsSkipTheSpareCel) {
  EXPECT_EQ(dom::FaceCel(12, 3), 51);
  EXPECT_EQ(dom::FaceCel(13, 0), 53); // 52 is the spare
  EXPECT_EQ(dom::FaceCel(27, 3), 112);
}

TEST(DominoSet, RotatedBacksHitInsideAndNotOnTheirEdges) {
  for (int cel = 0; cel < 16; ++cel) {
    const int cx = (dom::CornerX(cel, 0) + dom::CornerX(cel, 2)) / 2, cy = (dom::CornerY(cel, 0) + dom::CornerY(cel, 2)) / 2;
    EXPECT_TRUE(dom::ContainsPoint(dom::kRotatedBackView, cel, 100, 50, 100 + cx, 50 + cy)) << "cel " << cel;
    for (int k = 0; k < 4; ++k)
      EXPECT_FALSE(dom::ContainsPoint(dom::kRotatedBackView, cel, 100, 50, 100 + dom::CornerX(cel, k),
                                      50 + dom::CornerY(cel, k)))
          << "cel " << cel << " corner " << k;
    EXPECT_FALSE(dom::ContainsPoint(dom::kRotatedBackView, cel, 100, 50, 100, 50));
  }
}

TEST(DominoSet, NudgeSteps) {
  struct Step {
    int direction, dx, dy;
  };
  for (const Step s : {Step{1, 2, 0}, Step{8, 2, 2}, Step{16, 2, 1}, Step{17, 2, 0}, Step{25, 1, -2}, Step{27, 1, 2}}) {
    int dx, dy;
    ASSERT_TRUE(dom::NudgeStep(s.direction, dx, dy));
    EXPECT_EQ(dx, s.dx) << s.direction;
    EXPECT_EQ(dy, s.dy) << s.direction;
  }
  int dx, dy;
  EXPECT_FALSE(dom::NudgeStep(0, dx, dy));
  EXPECT_FALSE(dom::NudgeStep(28, dx, dy));
}

TEST(PickPile, SpreadLeavesNoBoneOverAnEarlierOne) {
  TableFixture f;
  f.T().Init();
  for (uint32_t seed : {1u, 2u, 3u}) {
    SteppingCalendar calendar(seed);
    f.T().Pile().Shuffle();
    f.T().Pile().Spread();
    const BoneList &pile = f.T().Pile().List();
    ASSERT_EQ(pile.size(), 28u);
    EXPECT_EQ(pile[25]->GetCel(), 2);
    EXPECT_EQ(pile[26]->GetCel(), 9);
    EXPECT_EQ(pile[27]->GetCel(), 15);
    for (int i = 1; i < 28; ++i)
      for (int k = 0; k < i; ++k)
        EXPECT_FALSE(DomShuffler::Overlaps(*pile[k], *pile[i])) << i << " over " << k;
    for (const Bone *b : pile)
      EXPECT_EQ(b->GetPriority(), 640 - b->GetLeft() + b->GetTop());
  }
}

// Every shuffle seeds the pile's generator from the calendar clock: two piles in the same
// order shuffled within one second come out alike, and a second later differently.
TEST(PickPile, EveryShuffleIsSeededFromTheCalendarClock) {
  int64_t now = 1700000000;
  compat::SetCalendarClock([&now] { return now; });
  FakeHost h1, h2;
  DominoesTable a(h1), b(h2);
  a.Init();
  b.Init();
  auto order = [](DominoesTable &t) {
    std::vector<int> n;
    for (const Bone *x : t.Pile().List())
      n.push_back(x->GetNumber());
    return n;
  };
  a.Pile().Shuffle();
  b.Pile().Shuffle();
  EXPECT_EQ(order(a), order(b)) << "the same second, the same shuffle";
  a.Pile().Shuffle();
  ++now;
  b.Pile().Shuffle();
  EXPECT_NE(order(a), order(b)) << "from the same order a second later, another shuffle";
  compat::SetCalendarClock({});
}

TEST(PickPile, TheShuffleSoundIsTheHardDiskCopysOwnThere) {
  for (bool hardDisk : {false, true}) {
    FakeHost host;
    host.hardDiskCopy = hardDisk;
    DominoesTable table(host);
    table.Init();
    host.sounds.clear();
    table.Pile().Shuffle();
    ASSERT_FALSE(host.sounds.empty());
    EXPECT_EQ(host.sounds.back(), hardDisk ? 5029 : 3041);
  }
}

TEST(PickPile, GatherBringsEveryBoneBackHidden) {
  TableFixture f;
  f.Deal({{f.N(0, 1), f.N(1, 1), f.N(2, 3), f.N(3, 3), f.N(4, 6)}, {f.N(1, 2), f.N(0, 2), f.N(5, 5), f.N(5, 6), f.N(6, 6)}});
  f.Play(f.N(1, 1), -1);
  ASSERT_FALSE(f.T().Boneyard().empty());
  f.T().Pile().Gather(true);
  EXPECT_EQ(f.T().Pile().Size(), 28);
  for (const Bone *b : f.T().Pile().List())
    EXPECT_FALSE(b->IsShown());
}

// Grading: the position is evaluated for the current hand first.
TEST(BoneGrade, BestBranchEndAndSkill) {
  TableFixture f(dom::kBlock, 2, 7);
  f.Deal({{f.N(2, 4), f.N(0, 5), f.N(6, 6), f.N(1, 3), f.N(0, 0), f.N(4, 6), f.N(3, 5)},
          {f.N(1, 2), f.N(2, 2), f.N(1, 5), f.N(0, 6), f.N(2, 6), f.N(3, 3), f.N(4, 4)}});
  f.Play(f.N(2, 4), -1, 1); // branch 0 asks 2, branch 1 asks 4
  f.Play(f.N(1, 2), 0, 0);  // branch 0 now asks 1
  DominoesTable &t = f.T();
  t.EvaluatePosition();
  // 4-6 fits only branch 1, with its 4 (end A) against it.
  Bone *b46 = f.B(f.N(4, 6));
  EXPECT_GT(b46->EvalBone(t), 0);
  EXPECT_EQ(b46->iBestBranch, 1);
  EXPECT_EQ(b46->GetChosenEnd(), dom::kEndA);
  // 0-5 fits nowhere.
  Bone *b05 = f.B(f.N(0, 5));
  EXPECT_EQ(b05->EvalBone(t), 0);
  EXPECT_EQ(b05->iBestBranch, dom::kBranchAny);
  // A beginner grades 1, +5 for a doublet, +1 for more than six pips.
  DominoesSettings s = f.Options();
  s.skill = 1;
  f.SetOptions(s);
  EXPECT_EQ(b46->EvalBone(t), 2);
  EXPECT_EQ(f.B(f.N(1, 3))->EvalBone(t), 1);
  // An end's playable flag stays set for the later branches, so 1-3's end A, which fits
  // branch 0 only, is graded on branch 1 as well (the trace's last grades); that grade is
  // never higher, so the bone still goes to branch 0.
  f.host.traces.clear();
  Bone *b13 = f.B(f.N(1, 3));
  EXPECT_EQ(b13->EvalBone(t), 1);
  EXPECT_EQ(b13->iBestBranch, 0);
  EXPECT_EQ(b13->GetChosenEnd(), dom::kEndA);
  EXPECT_NE(f.host.traces.find("  EvalBone(): Ends: 01,03  Playable:  T,F  Grades: 01,00\n"), std::string::npos)
      << f.host.traces;
}
