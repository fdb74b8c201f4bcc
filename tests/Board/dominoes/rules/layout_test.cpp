// The line of play: where bones land and turn at the table's edges, how doublets lie, the
// start marker, the Fives spinner, the Sebastopol sprout rule and the drop boxes.
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {
// Top left corner expected of a laid bone, compared with GetLeft and GetTop.
struct Place {
  int x, y;
};
} // namespace

TEST(Layout, BranchZeroWindsAboutTheTable) {
  TableFixture f(dom::kBlock, 2, 5);
  // Root 0-1 lying; branch 0 asks 0 and takes a chain of bones without doublets.
  const int chain[][2] = {{0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}, {0, 3},
                          {3, 5}, {5, 1}, {1, 4}, {4, 6}, {6, 2}, {2, 5}, {5, 0}};
  // 1-6 is never played, so seat 0 still holds a bone after the fifteen plays of this test.
  std::vector<int> mine{f.N(0, 1), f.N(1, 6)};
  for (const auto &c : chain)
    mine.push_back(f.N(c[0], c[1]));
  std::vector<int> theirs;
  // The other seat gets the 12 numbers missing from mine, so the two hands together hold the whole
  // set.
  for (int n = 0; n < 28; ++n)
    if (std::find(mine.begin(), mine.end(), n) == mine.end())
      theirs.push_back(n);
  f.Deal({mine, theirs});
  f.Play(f.N(0, 1), -1, 0);
  EXPECT_EQ(f.B(f.N(0, 1))->GetLeft(), 307);
  EXPECT_EQ(f.B(f.N(0, 1))->GetOrientation(), 1);
  // The root's left is 307 and a lying bone takes 48 pixels, so the first three lie at 259, 211
  // and 163. At a turn the corner moves by half a bone in one direction: 197 to 221 going down,
  // then 163,365 to 187,389 going right. The last turn goes from 427,389 to 475,365, a whole bone
  // across and half a bone up.
  const Place expected[] = {{259, 197}, {211, 197}, {163, 197}, {163, 221}, {163, 269}, {163, 317}, {163, 365},
                            {187, 389}, {235, 389}, {283, 389}, {331, 389}, {379, 389}, {427, 389}, {475, 365}};
  for (size_t i = 0; i < std::size(chain); ++i) {
    const int n = f.N(chain[i][0], chain[i][1]);
    f.Play(n, 0, 0);
    const Bone *b = f.B(n);
    EXPECT_EQ(b->GetLeft(), expected[i].x) << "bone " << i;
    EXPECT_EQ(b->GetTop(), expected[i].y) << "bone " << i;
  }
  EXPECT_TRUE(f.B(f.N(5, 0))->IsUpright()) << "going up after the third turn";
  // FakeHost only collects the table's assertions, so a broken check inside the table would go
  // unnoticed without this line.
  EXPECT_TRUE(f.host.asserts.empty());
}

TEST(Layout, DoubletsLieAcrossTheLine) {
  TableFixture f(dom::kBlock, 2, 7);
  f.Deal({{f.N(0, 1), f.N(0, 0), f.N(0, 2), f.N(2, 2), f.N(2, 3), f.N(3, 3), f.N(3, 4)},
          {f.N(1, 1), f.N(4, 4), f.N(5, 5), f.N(6, 6), f.N(1, 2), f.N(1, 3), f.N(1, 4)}});
  f.Play(f.N(0, 1), -1, 0);
  f.Play(f.N(0, 0), 0, 0);
  // Orientation is absolute, not relative to the run: 0 is upright and 1 is lying. On this
  // horizontal run a doublet must therefore show 0, while an ordinary bone such as the root shows
  // 1.
  EXPECT_EQ(f.B(f.N(0, 0))->GetOrientation(), 0) << "upright on a run to the left";
  f.Play(f.N(0, 2), 0, 0);
  f.Play(f.N(2, 2), 0, 0); // past 140: the run has turned down
  f.Play(f.N(2, 3), 0, 0);
  f.Play(f.N(3, 3), 0, 0);
  // The direction is checked as well, since orientation 1 means "across" only on a vertical run.
  // If the run had not turned by now, the next line would pass for a doublet lying along it.
  EXPECT_EQ(f.B(f.N(3, 3))->GetDirection(), 1);
  EXPECT_EQ(f.B(f.N(3, 3))->GetOrientation(), 1) << "lying on a run down";
}

TEST(Layout, TheFirstBoneGoesOnTheStartMarkerOfBranchZero) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(1, 2), f.N(6, 6), f.N(0, 3), f.N(2, 5), f.N(4, 4)}, {f.N(1, 1), f.N(0, 4), f.N(5, 5), f.N(3, 6), f.N(0, 6)}});
  DominoesTable &t = f.T();
  Bone *bone = f.B(f.N(1, 2));
  bone->MoveTo(10, 10);
  // With true as the second argument the answer depends on where the bone lies: the same 1-2 is
  // refused at 10,10 and taken at 300,200, close to the spot a lying opener ends up on.
  EXPECT_FALSE(t.Layout().Branch(0).Accepts(*bone, true)) << "away from the marker";
  EXPECT_FALSE(t.Layout().Branch(1).Accepts(*bone, true));
  bone->MoveTo(300, 200);
  EXPECT_TRUE(t.Layout().Branch(0).Accepts(*bone, true));
  EXPECT_FALSE(t.Layout().Branch(1).Accepts(*bone, true));
  // With start with highest only the hand's highest doublet opens; a computer comments.
  DominoesSettings s = f.Options();
  s.startWithHighest = true;
  f.SetOptions(s);
  // The remark needs a computer at the table, so seat 1 must not count as a person here.
  f.host.human[1] = false;
  EXPECT_FALSE(t.Layout().Branch(0).Accepts(*bone, true));
  ASSERT_FALSE(f.host.comments.empty());
  EXPECT_EQ(f.host.comments.back().a, 3053);
  Bone *six = f.B(f.N(6, 6));
  six->MoveTo(300, 200);
  // 6-6 is taken on the very spot where 1-2 was just refused, so the rule turns on the bone and
  // not on the place.
  EXPECT_TRUE(t.Layout().Branch(0).Accepts(*six, true));
}

TEST(Layout, OpeningDoubletRootsFourBranchesOnlyWithFour) {
  struct Case {
    int variation, rooted;
  };
  for (const Case c : {Case{dom::kBlock, 2}, Case{dom::kDraw, 2}, Case{dom::kSebastopol, 4}, Case{dom::kFives, 4}}) {
    TableFixture f(c.variation, 2, 5);
    f.Deal({{f.N(5, 5), f.N(0, 3), f.N(2, 5), f.N(1, 4), f.N(0, 0)}, {f.N(1, 1), f.N(0, 4), f.N(6, 6), f.N(3, 6), f.N(0, 6)}});
    f.Play(f.N(5, 5), -1);
    int rooted = 0;
    // The opener counts as the first bone of each branch it roots, so length 1 means a root with
    // nothing laid against it, and an unused branch has length 0.
    for (int b = 0; b < 4; ++b)
      rooted += f.T().Layout().Branch(b).GetLength() == 1;
    EXPECT_EQ(rooted, c.rooted) << "variation " << c.variation;
  }
}

TEST(Layout, FivesFirstLaterDoubletBecomesTheSpinner) {
  TableFixture f(dom::kFives, 2, 5);
  f.Deal({{f.N(4, 6), f.N(2, 2), f.N(0, 3), f.N(1, 5), f.N(0, 0)}, {f.N(4, 4), f.N(2, 4), f.N(6, 6), f.N(3, 6), f.N(0, 6)}});
  f.Play(f.N(4, 6), -1, 1);
  EXPECT_EQ(f.T().GetSpinner(), -1);
  f.Play(f.N(4, 4), 0, 1); // against the 4 of the 6-4
  EXPECT_EQ(f.T().GetSpinner(), f.N(4, 4));
  const Bone *spinner = f.B(f.N(4, 4));
  EXPECT_EQ(spinner->GetLeft(), 307) << "the spinner stands in the centre";
  EXPECT_TRUE(spinner->IsUpright());
  // Branch 0 is now counted from the spinner outward: 4-4, then 4-6. That gives length 2 and the
  // open end 6, where the branch asked 4 before this play.
  EXPECT_EQ(f.T().Layout().Branch(0).GetLength(), 2) << "the old line runs out to its left";
  EXPECT_EQ(f.T().Layout().Branch(0).GetPlayValue(), 6);
  for (int b = 1; b < 4; ++b)
    EXPECT_EQ(f.T().Layout().Branch(b).GetPlayValue(), 4);
  // Branch 0 asks 6 after the rebuild, so 6-6 fits there, and only the existing spinner keeps it
  // from becoming one.
  f.Play(f.N(6, 6), 0, 0); // a later doublet is no spinner
  EXPECT_EQ(f.T().GetSpinner(), f.N(4, 4));
  EXPECT_TRUE(f.host.asserts.empty());
}

TEST(Layout, SebastopolSidesCloseUntilAllFourAreStarted) {
  TableFixture f(dom::kSebastopol, 4, 7);
  // The five bones this test lays are all in seat 0's hand.
  f.Deal({{f.N(6, 6), f.N(6, 0), f.N(6, 1), f.N(6, 2), f.N(6, 3), f.N(0, 0), f.N(1, 1)},
          {f.N(2, 2), f.N(3, 3), f.N(4, 4), f.N(5, 5), f.N(0, 1), f.N(0, 2), f.N(0, 3)},
          {f.N(0, 4), f.N(0, 5), f.N(1, 2), f.N(1, 3), f.N(1, 4), f.N(1, 5), f.N(2, 3)},
          {f.N(2, 4), f.N(2, 5), f.N(3, 4), f.N(3, 5), f.N(4, 5), f.N(6, 4), f.N(6, 5)}});
  f.Play(f.N(6, 6), -1, 0);
  f.Play(f.N(6, 0), 0, 0);
  Bone *b61 = f.B(f.N(6, 1));
  EXPECT_FALSE(f.T().Layout().Branch(0).IsOpen()) << "one bone on a side closes it";
  // 0-0 matches the 0 that 6-0 leaves open on branch 0, so the refusal can come only from the side
  // being closed.
  EXPECT_FALSE(f.T().Layout().Branch(0).Accepts(*f.B(f.N(0, 0)), false));
  EXPECT_TRUE(f.T().Layout().Branch(1).Accepts(*b61, false));
  f.Play(f.N(6, 1), 1, 0);
  f.Play(f.N(6, 2), 2, 0);
  for (int b = 0; b < 3; ++b)
    EXPECT_FALSE(f.T().Layout().Branch(b).IsOpen());
  f.Play(f.N(6, 3), 3, 0);
  for (int b = 0; b < 4; ++b)
    EXPECT_TRUE(f.T().Layout().Branch(b).IsOpen()) << "all four open together";
}

TEST(Layout, NoCheckAcceptsAnyDropOverATargetBox) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(1, 2), f.N(6, 6), f.N(0, 3), f.N(2, 5), f.N(4, 4)}, {f.N(1, 1), f.N(0, 4), f.N(5, 5), f.N(3, 6), f.N(0, 6)}});
  f.Play(f.N(1, 2), -1, 0);
  DomBranch &left = f.T().Layout().Branch(0);
  Bone *stranger = f.B(f.N(6, 6));
  // The bone is put right on the drop box, so the first refusal is due to its pips: 6-6 matches
  // neither end of 1-2.
  stranger->MoveTo(left.GetTargetBox().left, left.GetTargetBox().top);
  EXPECT_FALSE(left.Accepts(*stranger, true));
  gDomNoCheck = true;
  EXPECT_TRUE(left.Accepts(*stranger, true));
  // The flag is global and outlives the fixture; left set, it would let later tests in the same
  // process accept bones that do not fit.
  gDomNoCheck = false;
}

TEST(Layout, ADropBoxGrowsByAPixelOnceABoneIsLaid) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(1, 2), f.N(1, 3), f.N(0, 3), f.N(2, 5), f.N(4, 4)}, {f.N(1, 1), f.N(0, 4), f.N(5, 5), f.N(3, 6), f.N(0, 6)}});
  f.Play(f.N(1, 2), -1, 0);
  // The box is copied before the next play, because that play changes the branch's own box.
  const DomRect started = f.T().Layout().Branch(0).GetTargetBox();
  EXPECT_EQ(started.right - started.left, 47);
  f.Play(f.N(1, 3), 0, 0);
  const DomRect laid = f.T().Layout().Branch(0).GetTargetBox();
  EXPECT_EQ(laid.right - laid.left, 48);
}
