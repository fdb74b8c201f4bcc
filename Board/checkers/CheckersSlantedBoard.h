// The perspective board's geometry: each dark square is a trapezoid between its
// row's top and bottom lines, and each piece kind has its own origin on every
// square.
#pragma once
#include "checkers/rules/CheckersPosition.h"

#include <cstdint>

namespace checkers_slanted {
// The corners of dark square p in order top-left, top-right, bottom-right,
// bottom-left as x, y pairs; false for a light square or one off the board.
bool GetCorners(CheckersPoint p, int32_t corners[8]);
// The first square in reading order whose trapezoid holds the point (edges
// count as inside).
CheckersPoint FindSquare(int x, int y);
// The square whose centre (the mean of its corners) is nearest to the point.
CheckersPoint FindNearestSquare(int x, int y);
// The centre of a dark square, rounded.
int CentreX(CheckersPoint p);
int CentreY(CheckersPoint p);
// Kind index of a piece: -1 man 0, +1 man 1, -2 king 2, +2 king 3.
int KindIndex(int cell);
int PieceView(CheckersPoint p);          // 3401051 + x
int PieceCel(int cell, CheckersPoint p); // kind + ((7 - y) / 2) * 4
int PieceX(CheckersPoint p, int cell);   // the origin of the picture
int PieceY(CheckersPoint p, int cell);
int MarkerCel(CheckersPoint p); // y * 4 + x / 2 of the marker view
} // namespace checkers_slanted
