/*
 * Turns board squares into screen positions and screen points back into squares for the board
 * drawn in perspective. The tables hold the measured rows, corners and picture origins, and the
 * lookups go through IsDark and Index, so a light or outside square never reaches a table.
 * GetCorners is the base for hit tests and centres, while the piece functions read the origins
 * directly. Nothing here keeps state.
 */
#include "checkers/CheckersSlantedBoard.h"
#include "shell/util.h"

namespace checkers_slanted {
namespace {
// Top and bottom line of each row.
constexpr int16_t kRows[8][2] = {{165, 183}, {184, 204}, {205, 226}, {228, 252},
                                 {253, 280}, {281, 311}, {313, 346}, {348, 384}};
// Corner x values (top-left, top-right, bottom-right, bottom-left) by square
// index y * 4 + x / 2.
constexpr int16_t kCornerX[32][4] = {
    {177, 224, 219, 171}, {272, 319, 319, 270}, {367, 414, 419, 370}, {463, 509, 517, 470}, {121, 169, 162, 112},
    {220, 269, 267, 216}, {320, 368, 371, 320}, {420, 468, 475, 424}, {164, 214, 209, 156}, {268, 319, 319, 266},
    {373, 423, 428, 375}, {477, 527, 537, 484}, {101, 154, 146, 90},  {211, 264, 261, 205}, {320, 373, 376, 320},
    {430, 483, 491, 435}, {148, 203, 197, 138}, {263, 319, 319, 260}, {378, 434, 440, 381}, {493, 549, 561, 502},
    {77, 136, 126, 64},   {199, 258, 254, 192}, {320, 379, 382, 320}, {442, 501, 511, 449}, {128, 190, 182, 116},
    {256, 319, 319, 253}, {385, 447, 454, 388}, {513, 576, 590, 525}, {48, 113, 101, 33},   {184, 250, 246, 176},
    {321, 387, 390, 321}, {457, 523, 535, 465}};
// Picture origins by kind index and square index; each kind's picture is sized
// to the square and its base sits on the square's centre. Squares (1, 0) and (0, 7) take
// the origins the board's description gives; their pictures are drawn to them.
constexpr int16_t kPieceOrigins[4][32][2] = {
    {{159, 149}, {276, 164}, {374, 164}, {471, 164}, {122, 182}, {223, 182}, {325, 182}, {427, 182},
     {165, 203}, {272, 203}, {379, 203}, {486, 203}, {101, 226}, {213, 226}, {325, 226}, {438, 226},
     {148, 250}, {267, 250}, {385, 250}, {503, 250}, {77, 278},  {202, 278}, {326, 278}, {452, 278},
     {128, 310}, {261, 310}, {393, 310}, {526, 310}, {15, 333},  {187, 345}, {328, 345}, {468, 345}},
    {{159, 149}, {276, 164}, {374, 164}, {471, 164}, {122, 182}, {223, 182}, {325, 182}, {427, 182},
     {165, 203}, {272, 203}, {379, 203}, {486, 203}, {101, 226}, {213, 226}, {325, 226}, {438, 226},
     {148, 250}, {267, 250}, {385, 250}, {503, 250}, {77, 278},  {202, 278}, {326, 278}, {452, 278},
     {128, 310}, {261, 310}, {393, 310}, {526, 310}, {16, 332},  {187, 345}, {328, 345}, {468, 345}},
    {{153, 148}, {276, 158}, {374, 158}, {471, 158}, {122, 176}, {223, 176}, {325, 176}, {427, 176},
     {165, 197}, {272, 197}, {379, 197}, {486, 197}, {101, 218}, {213, 218}, {325, 218}, {438, 218},
     {148, 242}, {267, 242}, {385, 242}, {503, 242}, {77, 270},  {202, 270}, {326, 270}, {452, 270},
     {128, 302}, {261, 302}, {393, 302}, {526, 302}, {13, 328},  {187, 335}, {328, 335}, {468, 335}},
    {{153, 149}, {276, 158}, {374, 158}, {471, 158}, {122, 176}, {223, 176}, {325, 176}, {427, 176},
     {165, 197}, {272, 197}, {379, 197}, {486, 197}, {101, 218}, {213, 218}, {325, 218}, {438, 218},
     {148, 242}, {267, 242}, {385, 242}, {503, 242}, {77, 270},  {202, 270}, {326, 270}, {452, 270},
     {128, 302}, {261, 302}, {393, 302}, {526, 302}, {11, 330},  {187, 335}, {328, 335}, {468, 335}},
};
// The range test comes first because a point passing it is used as a table index without further
// checks.
bool IsDark(CheckersPoint p) { return p.x >= 0 && p.x < 8 && p.y >= 0 && p.y < 8 && (p.x + p.y) % 2 == 1; }
// Each row has four dark squares, so halving x numbers them 0 to 3 in odd and even rows alike: {1,
// 0} gives 0, {0, 1} gives 4 and {6, 7} gives 31.
int Index(CheckersPoint p) { return p.y * 4 + p.x / 2; }
} // namespace

bool GetCorners(CheckersPoint p, int32_t corners[8]) {
  // On false the corners array is left as it was, so callers must test the result before reading
  // it.
  if (!IsDark(p))
    return false;
  const int16_t *x = kCornerX[Index(p)];
  const int top = kRows[p.y][0], bottom = kRows[p.y][1];
  const int32_t points[8] = {x[0], top, x[1], top, x[2], bottom, x[3], bottom};
  for (int i = 0; i < 8; ++i)
    corners[i] = points[i];
  return true;
}

// Edges count as inside, so a point on a corner shared by two squares goes to the upper one, which
// is tried first.
CheckersPoint FindSquare(int x, int y) {
  int32_t corners[8];
  for (int8_t sy = 0; sy < 8; ++sy)
    for (int8_t sx = 0; sx < 8; ++sx)
      if (GetCorners({sx, sy}, corners) && IsPointInPolygon(x, y, corners, 4))
        return {sx, sy};
  return kNoSquare;
}

CheckersPoint FindNearestSquare(int x, int y) {
  CheckersPoint best = kNoSquare;
  // The start value is also a limit: a point 1000 or more away from every centre gives kNoSquare.
  // The comparison below is strict, so of two equally near squares the one earlier in reading
  // order is kept.
  double best2 = 1000.0 * 1000.0; // squared distances
  int32_t c[8];
  for (int8_t sy = 0; sy < 8; ++sy)
    for (int8_t sx = 0; sx < 8; ++sx) {
      if (!GetCorners({sx, sy}, c))
        continue;
      const double cx = (c[0] + c[2] + c[4] + c[6]) / 4.0, cy = (c[1] + c[3] + c[5] + c[7]) / 4.0;
      const double d = (cx - x) * (cx - x) + (cy - y) * (cy - y);
      if (d < best2) {
        best2 = d;
        best = {sx, sy};
      }
    }
  return best;
}

int CentreX(CheckersPoint p) {
  int32_t c[8];
  // Adding 2 before dividing by 4 rounds to the nearest whole number. For {1, 0} the sum is 177 +
  // 224 + 219 + 171 = 791, and 793 / 4 gives 198 where plain division would give 197. A square
  // without corners gives 0.
  return GetCorners(p, c) ? (c[0] + c[2] + c[4] + c[6] + 2) / 4 : 0;
}

int CentreY(CheckersPoint p) {
  int32_t c[8];
  return GetCorners(p, c) ? (c[1] + c[3] + c[5] + c[7] + 2) / 4 : 0;
}

int KindIndex(int cell) {
  switch (cell) {
  case 1:
    return 1;
  case -2:
    return 2;
  case 2:
    return 3;
  // An empty cell lands here too and gets the same index as a -1 man, so callers must check for a
  // piece themselves.
  default:
    return 0;
  }
}

int PieceView(CheckersPoint p) { return 3401051 + (p.x >= 0 && p.x < 8 ? p.x : 0); }
// Each column has its own view, and its four dark squares lie one in each pair of rows, so four
// groups of four kinds are enough. Rows 7 and 6 use cels 0 to 3, and rows 1 and 0 use 12 to 15; a
// -2 king on {1, 0} has cel 2 + 3 * 4 = 14.
int PieceCel(int cell, CheckersPoint p) { return KindIndex(cell) + ((7 - p.y) / 2) * 4; }
int PieceX(CheckersPoint p, int cell) { return IsDark(p) ? kPieceOrigins[KindIndex(cell)][Index(p)][0] : 0; }
int PieceY(CheckersPoint p, int cell) { return IsDark(p) ? kPieceOrigins[KindIndex(cell)][Index(p)][1] : 0; }
// The 0 for a light square is also the cel of {1, 0}, so it cannot serve as a sign of failure.
int MarkerCel(CheckersPoint p) { return IsDark(p) ? Index(p) : 0; }
} // namespace checkers_slanted
