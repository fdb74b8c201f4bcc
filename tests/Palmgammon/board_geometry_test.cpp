#include "Palmgammon/rules/board.h"
#include "Palmgammon/rules/board_geometry.h"

#include <gtest/gtest.h>

namespace gammon {
namespace {

TEST(GammonGeometry, TapsFindTheIndexUnderThePen) {
  struct Case {
    int x, y, index;
  };
  const Case cases[] = {
      {208, 34, 1},   {223, 120, 1},  {1, 34, 12},  {1, 133, 13},  {215, 200, 24},
      {230, 40, 0},   {230, 150, 25}, {110, 140, 26}, {110, 50, 27}, {239, 267, -1},
      {30, 250, -1},
  };
  for (const Case &c : cases) EXPECT_EQ(BoardIndexAt(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST(GammonGeometry, StacksGrowAwayFromTheirEdge) {
  EXPECT_EQ(StackPlace(1, 0).y, 34 + 7);
  EXPECT_EQ(StackPlace(1, 1).y, 34 + 22);
  EXPECT_EQ(StackPlace(24, 0).y, 133 + 67);
  EXPECT_EQ(StackPlace(24, 4).y, 133 + 7);
  EXPECT_EQ(StackPlace(kTray1, 0).depth, 32015);
  EXPECT_EQ(StackPlace(kBar1, 0).y, 129 + 7);     // side 1's bar grows downwards
  EXPECT_EQ(StackPlace(kBar2, 0).y, 37 + 67);     // side 2's bar grows upwards
  EXPECT_EQ(StackPlace(12, 15).y, 34 + 74);       // first marker row
  EXPECT_EQ(StackPlace(12, 15).depth, 32000 - 10);
  EXPECT_EQ(StackPlace(3, 20).y, StackPlace(3, 17).y);  // markers past the last row share it
}

} // namespace
} // namespace gammon
