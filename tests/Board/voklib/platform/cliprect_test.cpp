/*
 * Checks the rectangle arithmetic of blitting with worked coordinates, right and bottom edges
 * being exclusive. Clipping trims a destination and its source together, and subtraction splits
 * what is left of one rectangle into at most four pieces. A last test covers key characters.
 */
#include "platform/cliprect.h"

#include <gtest/gtest.h>

namespace {
bool Same(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

TEST(ClipBlitRects, ClipsBothRectanglesInStep) {
  struct Case {
    RECT dest, source, destBounds, sourceBounds;
    bool result;
    RECT destAfter, sourceAfter;
  } cases[] = {
      // the source hangs 10 pixels off the left of its bounds: the destination follows
      {{100, 0, 150, 20}, {-10, 0, 40, 20}, {0, 0, 640, 480}, {0, 0, 64, 64}, true, {110, 0, 150, 20}, {0, 0, 40, 20}},
      // the destination hangs off the bottom right of the frame buffer
      {{630, 470, 650, 490}, {0, 0, 20, 20}, {0, 0, 640, 480}, {0, 0, 64, 64}, true, {630, 470, 640, 480}, {0, 0, 10, 10}},
      // touching only along an edge: nothing, both zeroed
      {{0, 0, 10, 10}, {64, 0, 74, 10}, {0, 0, 640, 480}, {0, 0, 64, 64}, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{-20, 0, -10, 10}, {0, 0, 10, 10}, {0, 0, 640, 480}, {0, 0, 64, 64}, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (auto &c : cases) {
    // The call clips both rectangles in place, so it works on copies and leaves the case intact.
    RECT d = c.dest, s = c.source;
    EXPECT_EQ(ClipBlitRects(d, c.destBounds, s, c.sourceBounds), c.result);
    EXPECT_TRUE(Same(d, c.destAfter)) << d.left << "," << d.top << "," << d.right << "," << d.bottom;
    EXPECT_TRUE(Same(s, c.sourceAfter)) << s.left << "," << s.top << "," << s.right << "," << s.bottom;
  }
}

TEST(SubtractRectParts, GivesThePiecesOutsideInOrder) {
  // The pieces come as the band above, left, right, then the band below. Left and right span only
  // the height of the overlap, so no pieces overlap.
  RECT out[4];
  ASSERT_EQ(SubtractRectParts({0, 0, 100, 100}, {25, 25, 75, 75}, out), 4) << "b inside a";
  EXPECT_TRUE(Same(out[0], {0, 0, 100, 25}));
  EXPECT_TRUE(Same(out[1], {0, 25, 25, 75}));
  EXPECT_TRUE(Same(out[2], {75, 25, 100, 75}));
  EXPECT_TRUE(Same(out[3], {0, 75, 100, 100}));
  EXPECT_EQ(SubtractRectParts({10, 10, 20, 20}, {0, 0, 30, 30}, out), 0) << "b covers a";
  ASSERT_EQ(SubtractRectParts({0, 0, 100, 50}, {50, -10, 120, 60}, out), 1) << "b covers a's right half";
  EXPECT_TRUE(Same(out[0], {0, 0, 50, 50}));
  // No overlap also gives 0, just like full cover, so the count alone can't tell a caller whether
  // a remains whole.
  EXPECT_EQ(SubtractRectParts({0, 0, 10, 10}, {10, 0, 20, 10}, out), 0) << "no overlap";
  ASSERT_EQ(SubtractRectParts({0, 0, 100, 100}, {-5, 40, 105, 200}, out), 1);
  EXPECT_TRUE(Same(out[0], {0, 0, 100, 40})) << "the band above takes a's full width";
}

// Values from 128 up must come back positive, not sign-extended.
TEST(TranslateKeyChar, PassesEveryCharacterUnchanged) {
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(TranslateKeyChar(static_cast<uint8_t>(c)), c);
}
