// The flight of a shot: it climbs toward the aim point, bounces off the side walls and the
// top, and at launch simulates the whole flight to find the cell it will rest in
// (preCalcGrid) and the cell that stops it. During the real flight it glides into that cell
// in five steps from the first contact and hands itself to the board.
#pragma once

class PRBoard;
class PRGrid;
class PRPiece;

class PRMoveTo {
public:
  static constexpr int kMaxPreCalcSteps = 4000; // every aim ends far sooner

  PRMoveTo(int targetX, int targetY, int left, int top, int right, int bottom);
  // Binds the piece (from its position, with its step size) and precalculates the flight.
  void Init(PRPiece *piece, PRBoard *board, int stepSize, int moveSpeed);
  void PreCalc();
  PRGrid *FindLandingGrid(int row, int x, int y, PRGrid *&stopCell);
  // One step; gives the integer position. With effects, wall bounces sound and spin.
  void Step(int &x, int &y, bool effects);
  // One tick of the real flight; true once the piece rests (the board then lands it).
  bool Doit();
  // The cell under a point, for the debug trace of the flight.
  PRGrid *GetGridUnder(int x, int y);

  PRGrid *preCalcGrid = nullptr;
  PRGrid *stopGrid = nullptr;
  int direction = 1;
  int snapCount = 0;
  bool snapping = false;
  bool moving = true;
  int steps = 0; // steps the precalculation took
  float fx = 0, fy = 0, dx = 0, dy = 0;

private:
  PRGrid *Unoccupied(PRGrid *g, int x, int y);
  PRGrid *NearestEmpty(int x, int y);

  int targetX_, targetY_;
  int left_, top_, right_, bottom_;
  PRPiece *piece_ = nullptr;
  PRBoard *board_ = nullptr;
  int moveSpeed_ = 2;
  int lastStepTick_ = 0;
};
