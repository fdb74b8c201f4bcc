/*
 * Turns board positions and animation steps into screen points with tables and whole-number
 * arithmetic, and keeps no state between calls. A ship's view point and its anchors together give
 * the fire points on its squares. Animation paths go by kind: short fixed lines, or a launcher's
 * arc that a missile and its smoke share.
 */
#include "battleships/rules/BattleGeometry.h"

namespace BattleGeometry {
namespace {
// Measured for the carrier, by column here and by row in kCarrierX; ShipAnchorY and ShipAnchorX
// scale the spreads down for shorter ships.
const AnchorY kCarrierY[10] = {{22, -71, -14, 19}, {20, -71, -11, 19}, {17, -71, -9, 19}, {15, -71, -6, 19},
                               {13, -71, -3, 19},  {11, -71, 0, 19},   {9, -71, 3, 19},   {8, -71, 7, 19},
                               {7, -71, 9, 19},    {6, -71, 12, 19}};
const AnchorX kCarrierX[10] = {{252, 8, 72}, {256, 9, 73},  {260, 10, 75}, {265, 9, 78},  {270, 11, 79},
                               {274, 10, 82}, {279, 10, 85}, {285, 11, 87}, {290, 12, 88}, {297, 11, 91}};
// Indexed by row first, then column, unlike the (x, y) order of the functions.
const Point kSetupCells[10][10] = {
    {{3, 3}, {27, 3}, {51, 3}, {74, 3}, {98, 3}, {121, 3}, {144, 3}, {168, 3}, {191, 3}, {215, 3}},
    {{2, 26}, {26, 26}, {51, 26}, {73, 26}, {98, 26}, {122, 26}, {145, 26}, {169, 26}, {192, 26}, {216, 26}},
    {{3, 50}, {27, 50}, {51, 50}, {74, 50}, {97, 50}, {122, 50}, {145, 50}, {169, 50}, {192, 50}, {216, 50}},
    {{3, 74}, {27, 74}, {51, 74}, {74, 74}, {98, 74}, {122, 74}, {145, 74}, {169, 74}, {192, 74}, {216, 74}},
    {{3, 97}, {27, 97}, {51, 97}, {74, 97}, {98, 97}, {122, 97}, {145, 97}, {169, 97}, {192, 97}, {216, 97}},
    {{3, 121}, {27, 121}, {51, 121}, {74, 121}, {98, 121}, {122, 121}, {145, 121}, {169, 121}, {192, 121}, {216, 121}},
    {{3, 145}, {27, 145}, {51, 145}, {74, 145}, {98, 145}, {122, 145}, {145, 145}, {169, 145}, {192, 145}, {216, 145}},
    {{3, 168}, {27, 168}, {51, 168}, {74, 168}, {98, 168}, {122, 168}, {145, 168}, {169, 168}, {192, 168}, {216, 168}},
    {{3, 192}, {27, 192}, {51, 192}, {74, 192}, {98, 192}, {122, 192}, {145, 192}, {169, 192}, {192, 192}, {216, 191}},
    {{4, 216}, {27, 216}, {51, 216}, {74, 216}, {98, 216}, {122, 216}, {145, 216}, {169, 216}, {192, 216}, {216, 216}},
};
const int kPowerCellX3[7] = {152, 139, 141, 140, 140, 139, 139};

// Path lengths by kind, as the launcher, missile and smoke views have cels.
const int kPathLength[28] = {19, 19, 1,  2,  2,  1,  2,  2,  38, 16, 38, 16, 38, 15,
                             38, 15, 37, 15, 38, 16, 38, 16, 38, 15, 16, 21, 16, 21};

// Point i of n with both ends included, so index n - 1 lands on b. A path of one point stays at a,
// which avoids dividing by 0. From 27 to 32 in 19 points, index 9 gives 27 + 45 / 18 = 29.
Point Lerp(Point a, Point b, int i, int n) {
  return n <= 1 ? a : Point{a.x + (b.x - a.x) * i / (n - 1), a.y + (b.y - a.y) * i / (n - 1)};
}

// The launchers' mouths, by side (0 left, 1 right) and launcher 1..4.
Point LauncherMouth(int side, int launcher) {
  static const Point kLeft[4] = {{60, 222}, {40, 215}, {70, 262}, {45, 258}};
  static const Point kRight[4] = {{575, 222}, {598, 215}, {560, 262}, {590, 258}};
  return side ? kRight[launcher - 1] : kLeft[launcher - 1];
}

// A missile's flight: up from the mouth in an arc, over the top, into the aiming grid.
Point MissilePoint(int side, int launcher, int index, int n) {
  const Point from = LauncherMouth(side, launcher);
  const Point to = {side ? 330 : 300, 30};
  Point p = Lerp(from, to, index, n);
  const int t = n > 1 ? index * 100 / (n - 1) : 100;
  // Lifts the straight line into an arc: nothing at either end and 40 pixels at the middle, where
  // t = 50 gives 2500 * 160 / 10000.
  p.y -= (t * (100 - t)) * 160 / 10000;
  return p;
}
} // namespace

// The first column is 22 wide and the others 21, so column 1 starts at 215 + 22 = 237 and column 9
// at 405. AimSquareWidth has to agree.
int AimSquareX(int x) { return x == 0 ? 215 : 237 + 21 * (x - 1); }
int AimSquareY(int x, int y) {
  if (y == 0)
    return x == 0 || x == 9 ? 89 : 90;
  // The first row is 19 high, so row 1 starts at 90 + 19 = 109.
  return 109 + 18 * (y - 1);
}
int AimSquareView(int x, int y) {
  const bool edgeColumn = x == 0 || x == 9, edgeRow = y == 0 || y == 9;
  return edgeColumn && edgeRow ? 28005 : edgeColumn ? 28006 : edgeRow ? 28007 : 28004;
}
int AimSquareWidth(int x) { return x == 0 ? 22 : 21; }
int AimSquareHeight(int y) { return y == 0 ? 19 : 18; }

int ShipPositions(int type) { return 10 * (11 - BattleShipLength(type)); }

// Upright views come first, ten to a row, then the lying ones, with only `free` to a row. For
// length 5, free is 6: at (2,3) the upright view is base + 32 and the lying one base + 60 + 18 + 2
// = base + 80.
int ShipView(int type, int orientation, int x, int y) {
  const int free = 11 - BattleShipLength(type);
  return orientation ? kShipBaseView[type] + 10 * free + free * y + x : kShipBaseView[type] + 10 * y + x;
}

// One perspective for every type; the carrier's rows are those of its art.
Point ShipViewPoint(int type, int orientation, int x, int y) {
  (void)type;
  if (orientation)
    return {196 + 133 * x / 5, 328 + 46 * y / 9};
  return {171 + 245 * x / 9 - 18 * y / 5, 332 + 22 * y / 5};
}

// The table's spreads cover the carrier's 4 steps between squares. A ship of length 3 has 2 steps,
// so in column 0 its spread is -14 * 2 / 4 = -7 across and 19 * 2 / 4 = 9 down.
AnchorY ShipAnchorY(int type, int column) {
  const AnchorY a = kCarrierY[column];
  const int steps = BattleShipLength(type) - 1;
  return {a.dx, a.dy, a.sx * steps / 4, a.sy * steps / 4};
}

AnchorX ShipAnchorX(int type, int row) {
  const AnchorX a = kCarrierX[row];
  return {a.y, a.dx, a.sx * (BattleShipLength(type) - 1) / 4};
}

// Spreads the anchor's full width evenly over the segments, from i = 0 at the first to i = length
// - 1 at the last. A lying ship takes its height straight from the row's table, an upright one
// from its view point.
Point ShipFirePoint(int type, int orientation, int x, int y, int i) {
  const int steps = BattleShipLength(type) - 1;
  const Point origin = ShipViewPoint(type, orientation, x, y);
  if (orientation) {
    const AnchorX b = ShipAnchorX(type, y);
    return {origin.x + b.dx + i * b.sx / steps, b.y};
  }
  const AnchorY a = ShipAnchorY(type, x);
  Point p{origin.x + a.dx + i * a.sx / steps, origin.y + a.dy + i * a.sy / steps};
  // The submarine's fires are moved right by 3 pixels in columns 0 to 2 and by 1 in columns 3 and
  // 4, from row 4 down.
  if (type == SHIP_SUBMARINE && y > 3)
    p.x += x < 3 ? 3 : x <= 4 ? 1 : 0;
  return p;
}

Point SetupCellPoint(int x, int y) { return kSetupCells[y][x]; }

Point SetupShipPoint(int type, int orientation, int x, int y) {
  const Point cell = SetupCellPoint(x, y);
  Point offset{92, 84};
  if (type == SHIP_CARRIER)
    offset = orientation ? Point{92, 82} : Point{89, 84};
  return {cell.x + offset.x, cell.y + offset.y};
}

Point PowerCellPoint(int side, int cel) {
  // A cel outside the table falls back to the first one.
  if (cel < 0 || cel > 6)
    cel = 0;
  return side == 3 ? Point{kPowerCellX3[cel], 94} : Point{424, 94};
}

// Unknown kinds have length 0, which PathPoint answers with the point (0, 0).
int PathLength(int kind) { return kind >= 0 && kind < 28 ? kPathLength[kind] : 0; }

int PathSwitchPoint(int kind) {
  // The even kinds from 8 to 22 are the missiles; their smoke, on the odd kinds, never switches.
  if (kind >= 8 && kind <= 22 && kind % 2 == 0)
    return 24;
  return kind == 24 || kind == 26 ? 3 : -1;
}

int PathFrontPriority(int kind) {
  if (kind >= 8 && kind <= 22 && kind % 2 == 0)
    return 115;
  return kind == 24 || kind == 26 ? 300 : 0;
}

Point PathPoint(int kind, int index) {
  const int n = PathLength(kind);
  if (n == 0)
    return {};
  switch (kind) {
  case 0:
    return Lerp({27, 235}, {32, 222}, index, n);
  case 1:
    return Lerp({437, 235}, {452, 222}, index, n);
  case 2:
    return {32, 223};
  case 5:
    return {454, 223};
  case 3:
  case 4:
    return Lerp({32, 240}, {32, 223}, index, n);
  case 6:
  case 7:
    return Lerp({454, 240}, {454, 223}, index, n);
  case 24:
  case 26: // incoming: from high above the fleet board, drifting to the target later
    return Lerp({kind == 24 ? 200 : 360, 140}, {kind == 24 ? 220 : 340, 280}, index, n);
  case 25:
  case 27:
    return Lerp({kind == 25 ? 190 : 370, 120}, {kind == 25 ? 215 : 345, 270}, index, n);
  default:
    break;
  }
  // Missiles 8, 10, 12, 14 (left) and 16, 18, 20, 22 (right), each followed by its smoke.
  const int side = kind >= 16 ? 1 : 0;
  // Whole division gives a missile and its smoke the same launcher: kinds 18 and 19 both give 2.
  const int launcher = (kind - (side ? 16 : 8)) / 2 + 1;
  const bool smoke = kind % 2 == 1;
  if (!smoke)
    return MissilePoint(side, launcher, index, n);
  // Smoke has about half as many points, so it takes every second point of a finer arc. With n =
  // 16, index 15 becomes point 30 of 31, the end of the flight.
  return MissilePoint(side, launcher, index * 2, 2 * n - 1);
}
} // namespace BattleGeometry
