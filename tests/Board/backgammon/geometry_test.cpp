// Where the board's pieces stand: depth bands of the stone pictures, the clickable shapes
// built from the stack slots, and that each shape is found again by its own middle.
#include "backgammon/BackGeometry.h"

#include <gtest/gtest.h>

using namespace backgammon;

// Checks the board's screen geometry with plain numbers, without drawing anything. Depth bands are
// probed on both sides of each change, the corner points are worked out from stack slots, and
// PointAt is then asked to find each shape again.
TEST(BackGeometry, DepthBandsFollowTheStonesHeight) {
  const struct {
    // Neighbouring heights pin each edge: 384 is still band 1 and 383 already band 2. Height 404
    // alone gives band 0, between two rows of band 1.
    int y, band;
  } cases[] = {{480, 1}, {405, 1}, {404, 0}, {403, 1}, {384, 1}, {383, 2}, {365, 2}, {364, 3}, {347, 3},
               {346, 4}, {330, 4}, {329, 5}, {313, 5}, {312, 6}, {265, 6}, {264, 7}, {251, 7}, {250, 8},
               {238, 8}, {237, 9}, {226, 9}, {225, 10}, {214, 10}, {213, 11}, {0, 11}};
  for (const auto &c : cases) EXPECT_EQ(DepthBand(c.y), c.band) << "y " << c.y;
}

TEST(BackGeometry, ShapesComeFromTheStackSlots) {
  const Quad far = PointShape(0); // slots 0 (465, 213) and 5 (482, 278)
  EXPECT_EQ(far[0].x, 465);
  EXPECT_EQ(far[0].y, 213);
  // The right edge lies 36 beyond the slot, 465 + 36 = 501, and the lower edge 25 below it, 278 +
  // 25 = 303.
  EXPECT_EQ(far[1].x, 501);
  EXPECT_EQ(far[2].x, 518);
  EXPECT_EQ(far[2].y, 303);
  EXPECT_EQ(far[3].x, 482);
  // In this row slot 5 is the upper one, so it comes first and the corners keep their order from
  // the top left.
  const Quad near = PointShape(12); // slots 5 (117, 313) and 0 (90, 404)
  EXPECT_EQ(near[0].x, 117);
  EXPECT_EQ(near[0].y, 313);
  EXPECT_EQ(near[2].x, 126);
  EXPECT_EQ(near[2].y, 429);
  EXPECT_FALSE(HasShape(24));
  EXPECT_FALSE(HasShape(25));
  EXPECT_TRUE(HasShape(26));
  EXPECT_TRUE(HasShape(27));
}

TEST(BackGeometry, EveryShapeIsFoundByItsMiddleAndNothingOffTheBoard) {
  for (int point = 0; point < 28; ++point) {
    if (!HasShape(point)) continue;
    const Quad q = PointShape(point);
    const int x = (q[0].x + q[1].x + q[2].x + q[3].x) / 4, y = (q[0].y + q[1].y + q[2].y + q[3].y) / 4;
    EXPECT_EQ(PointAt(x, y), point);
  }
  EXPECT_EQ(PointAt(10, 10), -1);
  EXPECT_EQ(PointAt(315, 300), -1) << "the bar has no shape";
}

TEST(BackGeometry, ColumnsRunFromTheLeftOfBothRows) {
  EXPECT_EQ(ColumnOf(11), 0);
  EXPECT_EQ(ColumnOf(12), 0);
  EXPECT_EQ(ColumnOf(0), 11);
  EXPECT_EQ(ColumnOf(23), 11);
}
