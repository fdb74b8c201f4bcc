// Where Battling Ships draws things on its 640 x 480 screen: the aiming grid, the fleet
// board in perspective, the ship views with their anchors, the set-up grid, the panels and
// the animation paths. The data-set builder draws the pictures from the same functions, so
// what the code places and hits is what the pictures show.
#pragma once
#include "battleships/rules/BattleTypes.h"

namespace BattleGeometry {
struct Point {
  int x = 0, y = 0;
};
struct AnchorY { // per column, a ship along y
  int dx, dy, sx, sy;
};
struct AnchorX { // per row, a ship along x
  int y, dx, sx;
};

// Aiming grid squares.
int AimSquareX(int x);
int AimSquareY(int x, int y);
int AimSquareView(int x, int y);
int AimSquareWidth(int x);
int AimSquareHeight(int y);

// The fleet board in perspective: the screen point of cell (x, y).
inline int FleetRowLeft(int y) { return 167 - 25 * y / 9; }
inline int FleetRowRight(int y) { return 395 + 25 * y / 9; }
inline int FleetX(int x, int y) { return FleetRowLeft(y) + x * (FleetRowRight(y) - FleetRowLeft(y)) / 9; }
inline int FleetY(int y) { return 271 + 45 * y / 9; }

// Ship views: base view by type, the view of a position and its screen point.
constexpr int kShipBaseView[kBattleShips] = {28014, 28134, 28274, 28434, 28594};
int ShipPositions(int type); // positions along one orientation: 10 * (11 - length)
int ShipView(int type, int orientation, int x, int y);
Point ShipViewPoint(int type, int orientation, int x, int y);
AnchorY ShipAnchorY(int type, int column);
AnchorX ShipAnchorX(int type, int row);
// Segment i's fire point of a ship whose view stands at `origin`.
Point ShipFirePoint(int type, int orientation, int x, int y, int i);

// The set-up dialog's grid: a ship picture's point for a first square, and the cell under a
// point (regular pitch).
Point SetupCellPoint(int x, int y);
Point SetupShipPoint(int type, int orientation, int x, int y);
constexpr int kSetupGridX = 92, kSetupGridY = 84, kSetupPitchX = 24, kSetupPitchY = 23;

// Missile cells by side (2 player one, 3 player two) and cel.
Point PowerCellPoint(int side, int cel);

// Animation paths: kinds 0..27, their points and the point at which the prop comes to the
// front (-1 for none).
int PathLength(int kind);
Point PathPoint(int kind, int index);
int PathSwitchPoint(int kind);
int PathFrontPriority(int kind);
} // namespace BattleGeometry
