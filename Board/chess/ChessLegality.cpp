/*
 * The constructor walks the eight rays out from the king once and notes each pinned piece with its
 * ray and reach. IsLegal then answers most moves from those notes and falls back to the board for
 * the rest, so an object holds only until the position changes.
 */
#include "chess/ChessLegality.h"

#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

#include <cstring>

ChessLegality::ChessLegality(int side) : side_(side), king_(ChessPosition::KingSquare(side)) {
  // pinEnd_ stays unset; it is read only where pinRay_ is not -1.
  std::memset(pinRay_, -1, sizeof pinRay_);
  inCheck_ = king_ >= 0 && ChessMoveGen::IsAttackedBy(1 - side, king_);
  if (king_ < 0)
    return;
  const int32_t *board = chessPos.gameBoard;
  const int32_t sign = side == CHSWHITE ? 1 : -1;
  const int32_t(&rays)[8][8] = chessGeo.queenRays[king_];
  for (int r = 0; r < 8; ++r) {
    // Rays 0-3 are matched with rooks, 4-7 with bishops; a queen pins on either.
    const int32_t slider = r < 4 ? CHESS_ROOK : CHESS_BISHOP;
    int own = -1;
    for (int d = 0; d < 8 && rays[r][d] >= 0; ++d) {
      const int32_t code = board[rays[r][d]];
      if (code == EMPTY)
        continue;
      if (code * sign > 0) { // our piece: the first one may be pinned, a second one shields it
        if (own >= 0)
          break;
        own = rays[r][d];
        continue;
      }
      if (own >= 0 && (code == -sign * slider || code == -sign * CHESS_QUEEN)) {
        pinRay_[own] = int8_t(r);
        // A pinner at d = 4 gives 5, so steps 0 to 4 are allowed, capturing the pinner included.
        pinEnd_[own] = int8_t(d + 1);
      }
      break;
    }
  }
}

bool ChessLegality::TriedOnBoard(const ChessMove &move) const {
  ChessUndo undo;
  if (!ChessPosition::MakeMove(side_, move, undo))
    return false;
  ChessPosition::UnmakeMove(undo);
  return true;
}

// A king's step is safe when the target is not attacked with the king off its square
// (so that a slider's ray runs on through it).
bool ChessLegality::KingMoveIsSafe(const ChessMove &move) const {
  // Edits the shared board in place, so the king must be put back before returning.
  int32_t *board = chessPos.gameBoard;
  const int32_t king = board[move.from];
  board[move.from] = EMPTY;
  const bool attacked = ChessMoveGen::IsAttackedBy(1 - side_, move.to);
  board[move.from] = king;
  return !attacked;
}

bool ChessLegality::IsLegal(const ChessMove &move) const {
  // En passant takes two pawns off one rank, which can open a line the one-piece pin scan never
  // records.
  if (move.flags & (MOVE_CASTLE_KING | MOVE_CASTLE_QUEEN | MOVE_EN_PASSANT))
    return TriedOnBoard(move);
  if (move.from == king_)
    return inCheck_ ? TriedOnBoard(move) : KingMoveIsSafe(move);
  if (inCheck_)
    return TriedOnBoard(move);
  return StaysOnPinLine(move.from, move.to);
}

bool ChessLegality::OnPinLine(int from, int to) const {
  const int32_t(&line)[8] = chessGeo.queenRays[king_][pinRay_[from]];
  for (int d = 0; d < pinEnd_[from]; ++d)
    if (line[d] == to)
      return true;
  return false;
}

int ChessLegality::CountLegal(const ChessMove *moves, int n) const {
  int legal = 0;
  for (int i = 0; i < n; ++i)
    legal += IsLegal(moves[i]);
  return legal;
}
