/*
 * Holds the fixed tables of the double-six set and answers questions about pips, cels, corners and
 * nudges from them. Numbers, cels and corner indexes are checked or masked before they index a
 * table, so a marker or a wild value gets a default instead of reading past the end.
 */
#include "dominoes/rules/DomBones.h"

namespace dom {
namespace {
struct Pair {
  int8_t low, high;
};
constexpr Pair kPips[kNumBones] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 1}, {1, 2}, {1, 3},
                                   {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 3}, {3, 4},
                                   {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}, {5, 6}, {6, 6}};

struct Corner {
  int8_t x, y;
};
constexpr Corner kCorners[kNumRotatedBacks][4] = {
    {{6, 18}, {6, 43}, {53, 43}, {53, 18}},   {{6, 17}, {5, 43}, {53, 44}, {54, 18}},
    {{7, 15}, {5, 39}, {52, 46}, {54, 20}},   {{9, 12}, {3, 35}, {50, 48}, {55, 24}},
    {{13, 9}, {3, 30}, {46, 52}, {56, 29}},   {{18, 5}, {3, 24}, {41, 55}, {56, 35}},
    {{25, 3}, {6, 18}, {34, 58}, {54, 43}},   {{33, 3}, {10, 11}, {26, 58}, {49, 50}},
    {{41, 6}, {18, 6}, {18, 55}, {41, 55}},   {{49, 11}, {26, 3}, {10, 50}, {33, 58}},
    {{53, 17}, {34, 3}, {6, 44}, {25, 58}},   {{56, 24}, {41, 6}, {3, 35}, {18, 56}},
    {{56, 30}, {46, 9}, {3, 29}, {13, 52}},   {{56, 35}, {50, 12}, {3, 24}, {9, 49}},
    {{54, 41}, {52, 15}, {5, 20}, {7, 46}},   {{54, 43}, {53, 17}, {5, 18}, {6, 44}}};

constexpr int8_t kNudge[17][2] = {{0, 0},  {2, 0},  {0, -2}, {-2, 0}, {0, 2},  {2, -2}, {-2, -2}, {-2, 2}, {2, 2},
                                  {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2},  {2, 1}};

bool Valid(int number) { return number >= 0 && number < kNumBones; }
int CelOf(int cel) { return cel >= 0 && cel < kNumRotatedBacks ? cel : 0; }
} // namespace

// A number outside 0..27 has pip 0 at both ends, yet IsDoubletNumber still answers false for it.
int LowPip(int number) { return Valid(number) ? kPips[number].low : 0; }
int HighPip(int number) { return Valid(number) ? kPips[number].high : 0; }

int BoneNumber(int low, int high) {
  if (low > high) {
    const int t = low;
    low = high;
    high = t;
  }
  // After the swap low is the smaller pip, so these two tests cover both pips.
  if (low < 0 || high > 6)
    return -1;
  // Must agree with the order of kPips. The first two terms count the bones in the rows before
  // low: for 2-5 that is 14 - 1 = 13, and 3 more steps give number 16.
  return low * 7 - low * (low - 1) / 2 + (high - low);
}

bool IsDoubletNumber(int number) { return Valid(number) && kPips[number].low == kPips[number].high; }

int FaceCel(int number, int orientation) {
  // Bone 12 in orientation 3 keeps cel 51, while bone 13 in orientation 0 moves from 52 to 53.
  // ContainsPoint undoes this shift to find the orientation again.
  const int cel = number * 4 + orientation;
  return cel > 51 ? cel + 1 : cel;
}

int CornerX(int cel, int k) { return kCorners[CelOf(cel)][k & 3].x; }
int CornerY(int cel, int k) { return kCorners[CelOf(cel)][k & 3].y; }

bool ContainsPoint(int view, int cel, int x, int y, int px, int py) {
  if (view == kFaceView || view == kMarkerView) {
    // Faces: cels of upright bones have an even orientation.
    const bool upright = view == kMarkerView ? cel % 2 == 0 : ((cel > 52 ? cel - 1 : cel) % 4) % 2 == 0;
    if (upright)
      return x + 3 < px && px < x + 27 && y + 1 < py && py < y + 49;
    return x + 3 < px && px < x + 51 && y + 1 < py && py < y + 25;
  }
  if (view == kBoneyardView) {
    if (cel == 0)
      return x + 2 < px && px < x + 16 && y + 1 < py && py < y + 29;
    return x + 2 < px && px < x + 30 && y + 1 < py && py < y + 15;
  }
  // Cels 0 and 8 stand square to the axes. They need plain boxes, because the slopes below would
  // divide by zero for them.
  if (cel == 0)
    return x + 6 < px && px < x + 54 && y + 18 < py && py < y + 42;
  if (cel == 8)
    return x + 18 < px && px < x + 42 && y + 6 < py && py < y + 54;
  const double c0x = x + CornerX(cel, 0), c0y = y + CornerY(cel, 0);
  const double c1x = x + CornerX(cel, 1), c1y = y + CornerY(cel, 1);
  const double c3x = x + CornerX(cel, 3), c3y = y + CornerY(cel, 3);
  // m1 is the slope of the edge from corner 0 to 3 and m2 that from corner 0 to 1. Opposite edges
  // are taken as parallel, so three corners bound the whole bone. X finds where a line of slope m1
  // crosses the height py, and Y where one of slope m2 crosses the column px.
  const double m1 = (c3y - c0y) / (c3x - c0x);
  const double m2 = (c0y - c1y) / (c0x - c1x);
  auto X = [&](double cx, double cy) { return static_cast<int>((py - (cy - m1 * cx)) / m1); };
  auto Y = [&](double cx, double cy) { return static_cast<int>(px * m2 + (cy - m2 * cx)); };
  return px > X(c1x, c1y) && px < X(c0x, c0y) && py > Y(c0x, c0y) && py < Y(c3x, c3y);
}

bool NudgeStep(int direction, int &dx, int &dy) {
  // Directions 17..24 repeat 1..8, and 25..27 stand for 10, 12 and 15; 25 therefore steps by (1,
  // -2).
  if (direction >= 17 && direction <= 24)
    direction -= 16;
  else if (direction == 25)
    direction = 10;
  else if (direction == 26)
    direction = 12;
  else if (direction == 27)
    direction = 15;
  if (direction < 1 || direction > 16) {
    dx = dy = 0;
    return false;
  }
  dx = kNudge[direction][0];
  dy = kNudge[direction][1];
  return true;
}
} // namespace dom
