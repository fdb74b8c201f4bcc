// Each position and roll gives the other colour the mirrored plays.
#include "backgammon_test_support.h"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// Generates seeded positions, swaps the colours and the direction of play, and checks that the
// rules treat both sides alike. One test compares the sets of final positions, the other the marks
// and shots of each point. This helper wraps bare stones in a position, since Mirrored works on
// positions.
test::Stones MirroredStones(const test::Stones &s) {
  BackPosition p;
  p.counts = s;
  return test::Mirrored(p).counts;
}

TEST(BackgammonMirror, TheOtherColourGetsTheMirroredPlays) {
  std::mt19937 rng(7321);
  for (int i = 0; i < 300; ++i) {
    BackPosition p = test::RandomPosition(rng);
    std::set<test::Stones> expected;
    for (const test::Stones &s : test::FinalPositions(p)) expected.insert(MirroredStones(s));
    EXPECT_EQ(test::FinalPositions(test::Mirrored(p)), expected) << "position " << i;
  }
}

TEST(BackgammonMirror, MarksMirrorPointByPoint) {
  std::mt19937 rng(99);
  auto mirrorPoint = [](int point) {
    if (point < 0) return point;
    // A mark may carry hundreds on top of its point: 105 splits into 5 and 100 and mirrors to 18 +
    // 100 = 118. Negative marks name no point and stay as they are.
    int base = point % 100, flag = point - base;
    int m = base < kBoardPoints ? 23 - base : base == kBarLight ? kBarDark : base == kBarDark ? kBarLight
                                                 : base == kTrayLight ? kTrayDark : kTrayLight;
    return m + flag;
  };
  for (int i = 0; i < 300; ++i) {
    BackPosition p = test::RandomPosition(rng);
    BoardMarks a, b;
    TurnFlags fa, fb;
    EXPECT_EQ(AnalysePosition(p, a, fa), AnalysePosition(test::Mirrored(p), b, fb));
    for (int point = 0; point < kPointCount; ++point) {
      const PointMarks &m = b[mirrorPoint(point)];
      for (int k = 0; k < 5; ++k) EXPECT_EQ(mirrorPoint(a[point].dest[k]), m.dest[k]) << i << " point " << point;
      EXPECT_EQ(a[point].shots, m.shots) << i << " point " << point;
    }
  }
}

} // namespace
} // namespace backgammon
