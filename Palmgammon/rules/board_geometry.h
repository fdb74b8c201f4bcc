// Where the board's indexes, stones and destination markers sit on the 240 x 268 display.
#pragma once

namespace gammon {

struct ScreenPoint {
  int x, y;
};

struct StonePlace {
  int x, y;
  int depth;  // drawing depth: 32000 plus the row's z
};

inline constexpr int kPointWidth = 16;
inline constexpr int kPointHeight = 87;
inline constexpr int kStackRows = 15;      // rows 0-14 hold stones
inline constexpr int kFirstMarkerRow = 15; // rows 15-17 hold destination markers
inline constexpr int kLastMarkerRow = 17;

// Top-left corner of an index's hit rectangle.
ScreenPoint IndexOrigin(int index);
// The first board index whose hit rectangle holds the point, or -1.
int BoardIndexAt(int x, int y);
// The place of stacking row `row` (a stone's level 0-14, or marker row 15-17) of an index;
// rows past the last one share its place.
StonePlace StackPlace(int index, int row);

// Fixed places of the other sprites.
inline constexpr ScreenPoint kDiePlace[2] = {{12, 225}, {52, 225}};
inline constexpr ScreenPoint kCubePlace = {93, 225};
inline constexpr ScreenPoint kRollButtonPlace = {156, 226};
struct ScreenBox {
  int x, y, width, height;
};
inline constexpr ScreenBox kPipBoxComputer = {0, 3, 30, 18};
inline constexpr ScreenBox kPipBoxHuman = {210, 3, 30, 18};

} // namespace gammon
