/*
 * Keeps the picture, position and visibility of a flat-board piece in step with its code, square
 * and free flag.
 */
#include "chess/PDAChessPiece.h"
#include "chess/ChessGame.h"
#include "chess/ChessPDA.h"

// The sign is the colour and the size the type: -3 gives cel 6, 3 gives cel 7. Codes outside 1 to
// 6 fall back to cel 0.
int PDAChessPiece::CelOf(int32_t code) {
  // Black first, then White: pawn, rook, knight, bishop, queen, king.
  static const int kPair[7] = {0, 0, 4, 6, 2, 8, 10};
  const int type = code < 0 ? -code : code;
  if (type < 1 || type > 6)
    return 0;
  return kPair[type] + (code > 0 ? 1 : 0);
}

void PDAChessPiece::SetCode(int32_t code) {
  code_ = code;
  SetCel(CelOf(code));
}

void PDAChessPiece::SetSquare(int square) {
  square_ = square;
  if (gChessPDA)
    SetPosition(gChessPDA->GetBoard()->GetSquareX(square), gChessPDA->GetBoard()->GetSquareY(square));
}

void PDAChessPiece::Free() {
  free_ = true;
  Hide();
}

// A piece in use stays hidden while the panel is.
void PDAChessPiece::Activate() {
  free_ = false;
  if (gChessPDA && gChessPDA->IsShown())
    Show();
  else
    Hide();
}

void PDAChessPiece::Place(int square, int32_t code) {
  SetCode(code);
  SetSquare(square);
  Activate();
}
