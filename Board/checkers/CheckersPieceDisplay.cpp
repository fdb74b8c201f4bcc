#include "checkers/CheckersPieceDisplay.h"
#include "checkers/CheckersDisplay.h"

namespace {
const int kPieceView = 3401001, kPiecePriority = 10;

int CelOf(int cell) {
  switch (cell) {
  case -1:
    return 0;
  case -2:
    return 1;
  case 1:
    return 3;
  case 2:
    return 4;
  default:
    return 0;
  }
}
} // namespace

CheckersPieceDisplay::CheckersPieceDisplay() {
  Attach();
  SetPriority(kPiecePriority);
  SetPixelHitTest(true);
  Hide();
}

void CheckersPieceDisplay::SetPiece(int owner, CheckersPoint at, int cell) {
  player = owner;
  square = at;
  SetView(kPieceView);
  SetCel(CelOf(cell));
  SetPosition(CheckersDisplay::GetSquareX(at), CheckersDisplay::GetSquareY(at));
  Show();
}
