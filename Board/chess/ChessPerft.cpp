/*
 * Walks the legal move tree by making, recursing and unmaking, with one move-table column per ply
 * so that deeper calls leave the caller's remaining moves intact.
 */
#include "chess/ChessPerft.h"

#include "chess/ChessFen.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

namespace {
uint64_t CountAt(int side, int depth, int ply) {
  if (depth == 1) // the last ply's moves are counted, not made
    return uint64_t(ChessMoveGen::CountLegalMoves(side, ply));
  const int n = ChessMoveGen::GenerateMoves(side, ply);
  uint64_t nodes = 0;
  ChessUndo undo;
  for (int i = 0; i < n; ++i) {
    // A refused move has already left the position as it was, so it is skipped without UnmakeMove.
    if (!ChessPosition::MakeMove(side, moveTable[ply][i], undo))
      continue;
    nodes += CountAt(1 - side, depth - 1, ply + 1);
    ChessPosition::UnmakeMove(undo);
  }
  return nodes;
}
} // namespace

namespace ChessPerft {
uint64_t Count(int side, int depth) {
  if (depth <= 0)
    return 1;
  return depth > MAXPLY ? 0 : CountAt(side, depth, 0);
}

std::vector<ChessDivideEntry> Divide(int side, int depth) {
  std::vector<ChessDivideEntry> result;
  if (depth <= 0 || depth > MAXPLY)
    return result;
  const int n = ChessMoveGen::GenerateMoves(side, 0);
  ChessUndo undo;
  for (int i = 0; i < n; ++i) {
    const ChessMove move = moveTable[0][i];
    if (!ChessPosition::MakeMove(side, move, undo))
      continue;
    // CountAt stops at depth 1 and must not be entered with 0; at depth 1 the move itself is the
    // single leaf.
    const uint64_t nodes = depth == 1 ? 1 : CountAt(1 - side, depth - 1, 1);
    ChessPosition::UnmakeMove(undo);
    result.push_back({ChessFen::MoveText(move), nodes});
  }
  return result;
}
} // namespace ChessPerft
