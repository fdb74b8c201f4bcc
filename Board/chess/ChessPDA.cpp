/*
 * Keeps a flat board and 32 pooled piece views in step with the engine's position. Init creates
 * and attaches them, and Rebuild frees every view before PlacePieces deals them out again from
 * square 0 up. SyncWithEngine compares the engine with the 3D board's previousPosition, which
 * PlacePieces also fills, and touches only the squares that differ. Show and SyncWithEngine use
 * the panel's board unchecked, so Init has to come first.
 */
#include "chess/ChessPDA.h"
#include "chess/ChessBoard.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/PDAChessPiece.h"

namespace {
const int kPiecePriority = 355;
const int kMarbleX[8] = {2, 1, 1, 0, 0, -1, -1, -2}, kMarbleY[8] = {0, -1, -2, -2, -3, -4, -4, -4};
const int kWoodX[8] = {2, 2, 2, 1, 1, 1, 0, -1}, kWoodY[8] = {0, 0, -1, -2, -3, -4, -4, -5};
const int kMostEmptied = 3, kMostChanged = 2;

ChessEngine *Engine() { return gChessGame ? gChessGame->GetEngine() : nullptr; }
} // namespace

ChessPDA::~ChessPDA() {
  for (PDAChessPiece *&p : pieces_) {
    delete p;
    p = nullptr;
  }
  delete board_;
}

bool ChessPDA::IsWood() const { return ReadChessSettings(ChessSettingsBlock()).woodBoard == 1 && !RunningWithoutDisc(); }

void ChessPDA::Init() {
  ComputeSquareTable();
  for (PDAChessPiece *&p : pieces_) {
    if (!p)
      p = new PDAChessPiece;
    p->Attach();
    p->SetPriority(kPiecePriority);
    p->SetView(PieceView());
    p->Free();
  }
  if (!board_) {
    board_ = new PDAChessBoard;
    board_->SetFlipped(ReadChessSettings(ChessSettingsBlock()).playerIsWhite == 0);
  }
  board_->Attach();
  Rebuild();
}

void ChessPDA::ComputeSquareTable() {
  const bool wood = IsWood();
  for (int i = 0; i < 64; ++i) {
    const int c = i % 8, r = i / 8;
    // Squares lie 52 apart, with a small correction per column and row for the drawn style. Square
    // 63 gives x 112 + 364 - 2 = 474 and y 15 + 364 - 4 = 375 on marble, but 475 and 374 on wood.
    squares[i].x = 112 + 52 * c + (wood ? kWoodX[c] : kMarbleX[c]);
    squares[i].y = 15 + 52 * r + (wood ? kWoodY[r] : kMarbleY[r]);
  }
  if (board_)
    board_->squareTable = squares;
}

void ChessPDA::Show() {
  shown_ = true;
  // The style is read from the settings on each Show, so the table, the board view and the piece
  // views are all set again here.
  ComputeSquareTable();
  board_->SetView(BoardView());
  board_->Show();
  for (PDAChessPiece *p : pieces_)
    p->Free();
  PlacePieces();
  for (PDAChessPiece *p : pieces_) {
    p->SetView(PieceView());
    p->SetCel(PDAChessPiece::CelOf(p->GetCode()));
    if (!p->IsFree())
      p->SetSquare(p->GetSquare());
    p->IsFree() ? p->Hide() : p->Show();
  }
  board_->RefreshMarkers();
}

void ChessPDA::Hide() {
  shown_ = false;
  if (board_) {
    board_->Hide();
    board_->HideMarkers();
  }
  for (PDAChessPiece *p : pieces_)
    if (p)
      p->Hide();
}

void ChessPDA::PlacePieces() {
  ChessEngine *engine = Engine();
  ChessBoard *board3d = gChessGame ? gChessGame->GetBoard() : nullptr;
  if (!engine)
    return;
  int k = 0;
  for (int s = 0; s < 64; ++s) {
    const int32_t c = engine->GetSquare(s);
    if (board3d)
      board3d->previousPosition[s] = c;
    if (c != 0 && k < 32) {
      PDAChessPiece *p = pieces_[k++];
      p->SetSquare(s);
      p->SetCode(c);
      p->Activate();
    }
  }
}

void ChessPDA::Rebuild() {
  for (PDAChessPiece *p : pieces_)
    p->Free();
  PlacePieces();
  if (gChessGame)
    gChessGame->SetUpViews();
}

void ChessPDA::SyncWithEngine() {
  ChessEngine *engine = Engine();
  ChessBoard *board3d = gChessGame ? gChessGame->GetBoard() : nullptr;
  if (!engine || !board3d)
    return;
  int emptied[64], changed[64], emptyCt = 0, pieceCt = 0;
  for (int s = 0; s < 64; ++s) {
    const int32_t p = board3d->previousPosition[s], e = engine->GetSquare(s);
    if (p == e)
      continue;
    if (e == 0)
      emptied[emptyCt++] = s;
    else
      changed[pieceCt++] = s;
  }
  // Single moves stay within both limits: castling empties two squares and fills two, en passant
  // empties two and fills one. Larger differences go to Rebuild.
  if (emptyCt > kMostEmptied) {
    Rebuild();
    return;
  }
  for (int i = 0; i < emptyCt; ++i)
    board_->RemovePieceAt(emptied[i]);
  if (pieceCt > kMostChanged) {
    Rebuild();
    return;
  }
  for (int i = 0; i < pieceCt; ++i) {
    // A capture turns one piece code into another on the same square, so the old view goes before
    // the new one is added.
    board_->RemovePieceAt(changed[i]);
    board_->AddPiece(changed[i], engine->GetSquare(changed[i]));
  }
}

void ChessPDA::ShowLastMove(int from, int to) {
  board_->ShowFromMarker(from);
  board_->ShowToMarker(to);
}

PDAChessPiece *ChessPDA::FirstFreePiece() const {
  for (PDAChessPiece *p : pieces_)
    if (p && p->IsFree())
      return p;
  return nullptr;
}

PDAChessPiece *ChessPDA::PieceAt(int square) const { return PieceAtExcept(square, nullptr); }

// Free views are skipped whatever square they report; with several matches the lowest index wins.
PDAChessPiece *ChessPDA::PieceAtExcept(int square, const PDAChessPiece *except) const {
  for (PDAChessPiece *p : pieces_)
    if (p && p != except && !p->IsFree() && p->GetSquare() == square)
      return p;
  return nullptr;
}
