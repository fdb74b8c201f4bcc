/*
 * Creates a piece hidden, then sets its owner, square, picture and position in one call, placing
 * it at the square's corner plus the frog offset, and shows it.
 */
#include "checkers/CheckersPieceDisplay.h"
#include "checkers/CheckersDisplay.h"

CheckersPieceDisplay::CheckersPieceDisplay() {
  Attach();
  SetPriority(10);
  SetPixelHitTest(true);
  Hide();
}

void CheckersPieceDisplay::SetPiece(int owner, CheckersPoint at, int cell) {
  player = owner;
  square = at;
  SetView(CheckersDisplay::GetPieceView(cell));
  SetCel(CheckersDisplay::GetPieceCel(cell, at));
  SetPosition(CheckersDisplay::GetSquareX(at) + CheckersDisplay::GetFrogOffsetX(),
              CheckersDisplay::GetSquareY(at) + CheckersDisplay::GetFrogOffsetY());
  Show();
}
