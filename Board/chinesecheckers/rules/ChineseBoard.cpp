/*
 * Turns a few constant row tables into lookups on the star board, whose points are numbered row by
 * row from 0 to 120. TheTables derives rows, columns, neighbours and tip distances on first use
 * and keeps them unchanged, so later queries are plain reads. Bad input gives -1, false or 0;
 * GetNeighbour, GetDistance and GetStartPoint also report it through ChineseHost::Assert, while
 * the other queries stay silent.
 */
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseHost.h"

#include <array>
#include <cstdlib>

namespace {
const int kRows = 17;
const int kFirstPoint[kRows] = {0, 1, 3, 6, 10, 23, 35, 46, 56, 65, 75, 86, 98, 111, 115, 118, 120};
const int kRowLength[kRows] = {1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1};
const int kFirstColumn[kRows] = {12, 11, 10, 9, 0, 1, 2, 3, 4, 3, 2, 1, 0, 9, 10, 11, 12};
// Row and column change for each direction; direction (d + 3) % 6 undoes d. Neighbours in a row
// lie two half-steps apart, so row + column is even for every point.
const int kStep[6][2] = {{1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 2}, {1, 1}};
// Indexed by position, tip first. Position (p + 3) % 6 is the triangle opposite p.
const int kTriangles[6][CHINESE_NUM_CHECKERS] = {
    {120, 119, 118, 117, 116, 115, 114, 113, 112, 111}, {98, 99, 86, 100, 87, 75, 101, 88, 76, 65},
    {10, 11, 23, 12, 24, 35, 13, 25, 36, 46},           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {22, 21, 34, 20, 33, 45, 19, 32, 44, 55},           {110, 109, 97, 108, 96, 85, 107, 95, 84, 74}};
const char *const kSource = "Board/chinesestate";

struct Tables {
  int row[CHINESE_NUM_POINTS];
  int column[CHINESE_NUM_POINTS];
  int neighbour[CHINESE_NUM_POINTS][6];
  int tipDistance[CHINESE_NUM_POINTS][6];
};

int RawDistance(const Tables &t, int a, int b) {
  const int dr = std::abs(t.row[a] - t.row[b]), dc = std::abs(t.column[a] - t.column[b]);
  // A diagonal step also changes the column by one, a sideways step changes it by two. From 98
  // (row 12, column 0) to 22 (row 4, column 24), dr is 8 and dc 24, giving 16.
  return dc <= dr ? dr : (dr + dc) / 2;
}

const Tables &TheTables() {
  static const Tables tables = [] {
    Tables t{};
    for (int r = 0; r < kRows; ++r)
      for (int k = 0; k < kRowLength[r]; ++k) {
        t.row[kFirstPoint[r] + k] = r;
        t.column[kFirstPoint[r] + k] = kFirstColumn[r] + 2 * k;
      }
    // Needs the rows and columns of all points from the loop above. PointAt reads only the
    // constants, so calling it here does not re-enter TheTables.
    for (int p = 0; p < CHINESE_NUM_POINTS; ++p) {
      for (int d = 0; d < 6; ++d)
        t.neighbour[p][d] = ChineseBoard::PointAt(t.row[p] + kStep[d][0], t.column[p] + kStep[d][1]);
      for (int pos = 0; pos < 6; ++pos)
        t.tipDistance[p][pos] = RawDistance(t, p, kTriangles[pos][0]);
    }
    return t;
  }();
  return tables;
}
} // namespace

namespace ChineseBoard {
bool IsValidPoint(int point) { return point >= 0 && point < CHINESE_NUM_POINTS; }
bool IsValidPosition(int position) { return position >= CHINESE_POS_SOUTH && position <= CHINESE_POS_SOUTHEAST; }

int GetRow(int point) { return IsValidPoint(point) ? TheTables().row[point] : -1; }
int GetColumn(int point) { return IsValidPoint(point) ? TheTables().column[point] : -1; }

int PointAt(int row, int column) {
  if (row < 0 || row >= kRows)
    return -1;
  // Row 5 starts at point 23, column 1: column 5 gives offset 4 and point 25, while column 4 gives
  // the odd offset 3, a gap between points.
  const int offset = column - kFirstColumn[row];
  if (offset < 0 || offset % 2 != 0 || offset / 2 >= kRowLength[row])
    return -1;
  return kFirstPoint[row] + offset / 2;
}

int GetNeighbour(int point, int direction) {
  if (!IsValidPoint(point)) {
    ChineseHost::Assert("point >= 0 && point < CHINESE_NUM_POINTS", kSource, __LINE__);
    return -1;
  }
  if (direction < 0 || direction >= 6) {
    ChineseHost::Assert("direction >= 0 && direction < 6", kSource, __LINE__);
    return -1;
  }
  return TheTables().neighbour[point][direction];
}

bool IsAdjacent(int a, int b) {
  if (!IsValidPoint(a) || !IsValidPoint(b))
    return false;
  for (int d = 0; d < 6; ++d)
    if (TheTables().neighbour[a][d] == b)
      return true;
  return false;
}

int GetDistance(int a, int b) {
  if (!IsValidPoint(a) || !IsValidPoint(b)) {
    ChineseHost::Assert("row1 != -1 && row2 != -1", "Board/chineseai", __LINE__);
    return 0;
  }
  return RawDistance(TheTables(), a, b);
}

int GetStartPoint(int position, int index) {
  if (!IsValidPosition(position)) {
    ChineseHost::Assert("false", kSource, __LINE__);
    return -1;
  }
  if (index < 0 || index >= CHINESE_NUM_CHECKERS) {
    ChineseHost::Assert("num >= 0 && num < CHINESE_NUM_CHECKERS", kSource, __LINE__);
    return -1;
  }
  return kTriangles[position][index];
}

// Doubles as the membership test for a triangle, so a point outside is an ordinary answer and is
// not reported.
int GetTriangleIndex(int position, int point) {
  if (!IsValidPosition(position))
    return -1;
  for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i)
    if (kTriangles[position][i] == point)
      return i;
  return -1;
}

int GetTipDistance(int point, int position) {
  if (!IsValidPoint(point) || !IsValidPosition(position))
    return 0;
  return TheTables().tipDistance[point][position];
}
} // namespace ChineseBoard
