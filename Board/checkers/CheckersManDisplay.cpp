/*
 * Creates a piece hidden, then gives it owner, square, picture and position together; view and
 * place depend on the square as well as the cell.
 */
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersDisplay.h"

CheckersPieceDisplay::CheckersPieceDisplay() {
  Attach();
  SetPriority(5);
  SetPixelHitTest(true);
  Hide();
}

void CheckersPieceDisplay::SetPiece(int owner, CheckersPoint at, int cell) {
  player = owner;
  square = at;
  SetView(CheckersDisplay::GetPieceView(cell, at));
  SetCel(CheckersDisplay::GetPieceCel(cell, at));
  SetPosition(CheckersDisplay::GetPieceX(at, cell), CheckersDisplay::GetPieceY(at, cell));
  Show();
}
