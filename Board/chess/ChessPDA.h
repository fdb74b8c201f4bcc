// The 2D board panel: its board, its 32 piece views and the square table of the marble
// or wood style. It always holds the current position: after each move display it
// changes only the squares that differ, within limits, else it rebuilds itself.
#pragma once
#include "chess/PDAChessBoard.h"
#include "voklib/vokobject.h"

class PDAChessPiece;

class ChessPDA : public vokObject {
public:
  ~ChessPDA() override;
  void Init();
  void ComputeSquareTable();
  void Show();
  void Hide();
  bool IsShown() const { return shown_; }
  void PlacePieces();
  void Rebuild();
  void SyncWithEngine();
  void ShowLastMove(int from, int to);
  PDAChessPiece *FirstFreePiece() const;
  PDAChessPiece *PieceAt(int square) const;
  PDAChessPiece *PieceAtExcept(int square, const PDAChessPiece *piece) const;
  PDAChessBoard *GetBoard() const { return board_; }
  PDAChessPiece *GetPiece(int i) const { return i >= 0 && i < 32 ? pieces_[i] : nullptr; }
  bool IsWood() const;
  int PieceView() const { return IsWood() ? 2457 : 2456; }
  int BoardView() const { return IsWood() ? 2506 : 2505; }

  bool movePosted = false;
  ChessSquareXY squares[64] = {};

private:
  PDAChessBoard *board_ = nullptr;
  PDAChessPiece *pieces_[32] = {};
  bool shown_ = false;
};
