/*
 * Turns an engine square and a piece code into the view, cel, position and priority of one 3D
 * piece. Display first maps the square through the board's orientation, and the rest is worked out
 * from that display square. SetSquare and SetCode each redo both updates, because view and origin
 * depend on square and code together.
 */
#include "chess/ChessPiece.h"
#include "chess/ChessBoard.h"
#include "chess/ChessGame.h"
#include "chess/ChessPieceOrigins.h"
#include "chess/ChessTypes.h"

namespace {
const int kFirstPieceView = 26001, kUnplacedView = 8100;

// White rooks take the default slot 13, as does any code not listed.
int Slot(int32_t code, bool flipped) {
  switch (code) {
  case BBISHOP: return 0;
  case BKING: return 1;
  case BKNIGHT: return flipped ? 3 : 2;
  case BPAWN: return 4;
  case BQUEEN: return 5;
  case BROOK: return 6;
  case WBISHOP: return 7;
  case WKING: return 8;
  case WKNIGHT: return flipped ? 9 : 10;
  case WPAWN: return 11;
  case WQUEEN: return 12;
  default: return 13;
  }
}

const ChessBoard *Board() { return gChessGame ? gChessGame->GetBoard() : nullptr; }
int Display(int square) { return Board() ? Board()->DisplaySquare(square) : square; }
bool Flipped() { return Board() && Board()->IsFlipped(); }
int RankOf(int displaySquare) { return 8 - displaySquare / 8; }
} // namespace

int ChessPiece::ViewOf(int32_t code, int displaySquare, bool flipped) {
  // Views step by 14 a file: a white king (slot 8) on display square 60 gets 26001 + 14 * 4 + 8 =
  // 26065.
  return kFirstPieceView + 14 * (displaySquare % 8) + Slot(code, flipped);
}

void ChessPiece::OriginOf(int32_t code, int displaySquare, bool personPlaysBlack, int &x, int &y) {
  const int file = displaySquare % 8 + 1, table = ChessOriginTableOf(code, file, personPlaysBlack);
  if (table < 0 || displaySquare < 0 || displaySquare > 63) {
    x = y = 0;
    return;
  }
  // Display square 52 is file 5, rank 8 - 6 = 2, and so reads entry [4][1].
  const ChessPieceOrigin &origin = chessPieceOrigins[table][file - 1][RankOf(displaySquare) - 1];
  x = origin.x;
  y = origin.y;
}

void ChessPiece::Init() {
  if (!IsAttached())
    Attach();
  SetView(kUnplacedView);
  SetCel(0);
  Hide();
  vokView::SetPosition(0, 0);
  captured_ = false;
}

void ChessPiece::SetSquare(int square) {
  square_ = square;
  UpdatePosition();
  UpdateView();
}

void ChessPiece::SetCode(int32_t code) {
  code_ = code;
  UpdateView();
  UpdatePosition();
}

void ChessPiece::UpdateView() {
  const int d = Display(square_);
  SetView(ViewOf(code_, d, Flipped()));
  SetCel(RankOf(d) - 1);
}

void ChessPiece::UpdatePosition() {
  const int d = Display(square_);
  int x, y;
  OriginOf(code_, d, gChessGame && gChessGame->personSide == 1, x, y);
  vokView::SetPosition(x, y);
  // Priority falls from 290 on display rank 1 to 220 on rank 8.
  SetPriority(300 - 10 * RankOf(d));
  SetAlpha(255);
}

void ChessPiece::Capture() {
  captured_ = true;
  Hide();
}

void ChessPiece::Release() {
  captured_ = false;
  Show();
}
