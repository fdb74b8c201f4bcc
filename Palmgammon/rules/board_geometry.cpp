/*
 * Turns board indexes into screen places and screen points back into indexes, purely from constant
 * tables. A place is the index's origin plus a row offset from one of three patterns, chosen by
 * whether the stack hangs down, rises or lies in a tray. Hit testing uses the same origins with
 * one fixed rectangle size, so changing an origin shifts both the drawing and the tap area.
 */
#include "Palmgammon/rules/board_geometry.h"

#include "Palmgammon/rules/board.h"

#include <algorithm>

namespace gammon {
namespace {

constexpr ScreenPoint kOrigins[kEntries] = {
    {225, 30}, {208, 34}, {190, 34}, {172, 34}, {154, 34}, {136, 34}, {118, 34}, {91, 34},   {73, 34},   {55, 34},
    {37, 34},  {19, 34},  {1, 34},   {1, 133},  {19, 133}, {37, 133}, {55, 133}, {73, 133},  {91, 133},  {118, 133},
    {136, 133}, {154, 133}, {172, 133}, {190, 133}, {208, 133}, {225, 124}, {103, 129}, {103, 37},
};

struct RowOffset {
  int dx, dy, z;
};
// Stone rows 0-14 and marker rows 15-17 share one table, so a row number is its own array index.
constexpr int kRows = kLastMarkerRow + 1;

// Stacks that grow down from the top edge (points 1-12, side 1's bar).
constexpr RowOffset kDownwards[kRows] = {
    {1, 7, 4},   {1, 22, 4},  {1, 37, 4},  {1, 52, 4},  {1, 67, 4},   {3, 14, 3},
    {3, 29, 3},  {3, 44, 3},  {3, 59, 3},  {4, 25, 2},  {4, 40, 2},   {4, 55, 2},
    {-1, 22, 1}, {-1, 37, 1}, {-1, 52, 1}, {1, 74, -10}, {1, 59, -10}, {1, 44, -10},
};
// Stacks that grow up from the bottom edge (points 13-24, side 2's bar).
constexpr RowOffset kUpwards[kRows] = {
    {1, 67, 4},  {1, 52, 4},  {1, 37, 4},  {1, 22, 4}, {1, 7, 4},    {3, 59, 3},
    {3, 44, 3},  {3, 29, 3},  {3, 14, 3},  {4, 55, 2}, {4, 40, 2},   {4, 25, 2},
    {-1, 52, 1}, {-1, 37, 1}, {-1, 22, 1}, {1, 0, -10}, {1, 14, -10}, {1, 29, -10},
};
// The trays, stones packed closely.
constexpr RowOffset kTrays[kRows] = {
    {0, 11, 15}, {0, 16, 14}, {0, 20, 13}, {0, 25, 12}, {0, 29, 11}, {0, 34, 10},
    {0, 38, 9},  {0, 43, 8},  {0, 47, 7},  {0, 52, 6},  {0, 56, 5},  {0, 61, 4},
    {0, 65, 3},  {0, 70, 2},  {0, 74, 1},  {1, 7, -10}, {1, 22, -10}, {1, 37, -10},
};

const RowOffset *PatternOf(int index) {
  if (index == kTray1 || index == kTray2) return kTrays;
  if ((index >= 1 && index <= 12) || index == kBar1) return kDownwards;
  return kUpwards;
}

constexpr int kStoneDepth = 32000;

} // namespace

ScreenPoint IndexOrigin(int index) { return kOrigins[std::clamp(index, 0, kEntries - 1)]; }

int BoardIndexAt(int x, int y) {
  // Rectangles overlap beside the bars and the lowest index wins: x 118, y 50 lies in both 6 and
  // 27 and answers 6. Right and bottom edges are exclusive.
  for (int i = 0; i < kEntries; ++i) {
    const ScreenPoint &o = kOrigins[i];
    if (x >= o.x && x < o.x + kPointWidth && y >= o.y && y < o.y + kPointHeight) return i;
  }
  return -1;
}

StonePlace StackPlace(int index, int row) {
  ScreenPoint o = IndexOrigin(index);
  bool marker = row >= kFirstMarkerRow;
  int r = marker ? std::min(row, kLastMarkerRow) : std::clamp(row, 0, kStackRows - 1);
  // Index 1, row 6: origin 208,34 plus offset 3,29 with z 3 gives 211,63 at depth 32003.
  const RowOffset &off = PatternOf(index)[r];
  return {o.x + off.dx, o.y + off.dy, kStoneDepth + off.z};
}

} // namespace gammon
