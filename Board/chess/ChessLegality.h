// Legality of pseudo-legal moves without making them: pins and checks are found once
// per position, and only king moves, en-passant captures and moves out of check are
// tried on the board. The answers are MakeMove's.
#pragma once
#include "chess/ChessTypes.h"

class ChessLegality {
public:
  // For the side to move in the current position.
  explicit ChessLegality(int side);

  bool IsLegal(const ChessMove &move) const;
  bool InCheck() const { return inCheck_; }
  // Whether a move is tried on the board (king moves, castling, en passant, any move in check).
  bool NeedsBoardTest(int from, int32_t flags) const {
    return inCheck_ || from == king_ || (flags & (MOVE_CASTLE_KING | MOVE_CASTLE_QUEEN | MOVE_EN_PASSANT));
  }
  // For any other move: a pinned piece must stay on the line between its king and the pinner.
  bool StaysOnPinLine(int from, int to) const { return pinRay_[from] < 0 || OnPinLine(from, to); }
  bool IsPinned(int from) const { return pinRay_[from] >= 0; }
  // Legal moves among the first n of a move-table column.
  int CountLegal(const ChessMove *moves, int n) const;

private:
  bool OnPinLine(int from, int to) const;
  bool TriedOnBoard(const ChessMove &move) const;
  bool KingMoveIsSafe(const ChessMove &move) const;

  int side_;
  int king_;
  bool inCheck_;
  int8_t pinRay_[64]; // the king's ray a piece is pinned on, or -1
  int8_t pinEnd_[64]; // how many squares of that ray it may reach (up to the pinner)
};
