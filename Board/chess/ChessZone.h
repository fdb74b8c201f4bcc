// The hit area of one display square of the 3D board: a quadrilateral cut from the
// board's 9 x 9 lattice of corners.
#pragma once
#include "voklib/voklist.h"

#include <cstdint>

class ChessZone : public vokList {
public:
  void Set(int displaySquare); // corners from the lattice
  bool Contains(int x, int y) const;
  int GetSquare() const; // the engine square, by the board's orientation
  int GetDisplaySquare() const { return square_; }
  void Centre(int &x, int &y) const;
  // A lattice corner: row 0..8 from the far edge, column 0..8 from the left.
  static void Corner(int row, int column, int &x, int &y);

  int32_t corners[8] = {}; // top-left, top-right, bottom-right, bottom-left

private:
  int32_t square_ = 0;
};
