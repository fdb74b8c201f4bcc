// The star board's fixed geometry: rows and half-step columns of the 121 points, the six
// neighbours of each, the triangles and the distances to their tips.
#pragma once
#include "chinesecheckers/rules/ChineseTypes.h"

namespace ChineseBoard {
int GetRow(int point);    // -1 outside the board
int GetColumn(int point); // half-steps, 0..24; -1 outside the board
int PointAt(int row, int column); // -1 when no point stands there
int GetNeighbour(int point, int direction); // -1 when none
bool IsAdjacent(int a, int b);
int GetDistance(int a, int b); // single steps on an empty board
int GetStartPoint(int position, int index); // point `index` (0 the tip) of a triangle
int GetTriangleIndex(int position, int point); // -1 when the point is not in the triangle
int GetTipDistance(int point, int position);   // from the table of distances to each tip
bool IsValidPoint(int point);
bool IsValidPosition(int position);
} // namespace ChineseBoard
