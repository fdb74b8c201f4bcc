// Where the board's pieces stand on the 640 by 480 screen: the stack slots of every point,
// the clickable shapes drawn from them, the depth band a stone's picture follows and the
// views of the game. The data set's board is drawn from the same shapes.
#pragma once
#include <array>
#include <cstddef>

namespace backgammon {

struct ScreenPoint {
  int x, y;
};
using Quad = std::array<ScreenPoint, 4>;

constexpr int kStackSlots = 6;
// Slot 0 first: the first six stones of each point, bars and trays included.
const std::array<ScreenPoint, kStackSlots> &StackSlots(int point);
// The clickable quadrilateral of points 0 to 23 and the trays 26 and 27 (bars have none).
bool HasShape(int point);
Quad PointShape(int point);
bool InsideQuad(const Quad &q, int x, int y);
// The point whose shape holds the screen position, or -1.
int PointAt(int x, int y);
// Picture row of a stone by its y: 0 nearest to 11 farthest.
int DepthBand(int y);
// The perspective column (0 to 11) that a stone's origin stands in by the board's slanted
// boundary lines; -1 exactly on the last line (the view stays as it is).
int ColumnAt(int x, int y);
// Where a destination's die marker stands (its step marker 12 pixels higher).
ScreenPoint MarkerPlace(int point);
// The trays' rectangles (left, top, right, bottom) for a stone dropped beside a tray's shape.
struct ScreenRect {
  int left, top, right, bottom;
};
ScreenRect TrayRect(int tray);
// The tray of largest overlap with a stone's box (x, y its origin), or -1.
int TrayBeside(int x, int y, int width, int height);
// Board column 0 (left) to 11 (right) of a board point.
constexpr int ColumnOf(int point) { return point < 12 ? 11 - point : point - 12; }

namespace views {
constexpr int kRoomPicture = 3001000, kBoard = 2015, kFirstStoneColumn = 2016, kBarStones = 2028;
constexpr int kTrayLight = 2030, kTrayDark = 2029; // trays 26 and 27
// The same pictures with the other colours, for the colour setting 1; its bar stones stand
// further right.
constexpr int kBarStonesSwapped = 2299, kTrayLightSwapped = 2239, kTrayDarkSwapped = 2240, kSwappedBarShift = 4;
// The white counted die is 2035: the one board package holds Pachisi's seat-0 die as 2034.
constexpr int kWhiteDie = 2035, kBrownDie = 2103, kLeftCup = 2063, kRightCup = 2097, kCube = 2104,
              kPlainCups = 2540;
constexpr int kMarkers = 2407, kScorePicture = 3000243, kScoreButton = 3300228;
} // namespace views

namespace sounds {
// A stone put back sounds as one landing there (3001004 alone on its point, 3033 on others,
// 3001005 on its bar); a hit stone leaves with 3001003 and reaches the bar with 3001005.
constexpr int kRoll = 3001000, kInTray = 3001001, kFirstInTray = 3001002, kHitLeaves = 3001003,
              kOnEmptyPoint = 3001004, kOnBar = 3001005, kOnStack = 3033, kCubeToTaker = 3028;
constexpr int kBackToPoint = kOnEmptyPoint, kBackToBar = kOnBar, kBackOnStack = kOnStack;
} // namespace sounds

} // namespace backgammon
