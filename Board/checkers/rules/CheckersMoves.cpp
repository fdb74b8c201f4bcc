/*
 * Finds moves by trying fixed offsets from a square and letting the state judge each one. Whole
 * turns grow recursively, every step or jump being played on a copy, so the caller's state never
 * changes. The turn count replays those finished turns on further copies, one level of recursion
 * per turn.
 */
#include "checkers/rules/CheckersMoves.h"

namespace {
// Four steps, then four jumps; targets off the board are left for IsMoveLegal to refuse.
constexpr int kTargets[8][2] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {2, -2}, {-2, -2}, {2, 2}, {-2, 2}};

void Continue(const CheckersState &state, CheckersTurn turn, std::vector<CheckersTurn> &out) {
  const int player = state.GetCurrentPlayer();
  const CheckersPoint from = turn.squares.back();
  for (const auto &t : kTargets) {
    const CheckersPoint to{static_cast<int8_t>(from.x + t[0]), static_cast<int8_t>(from.y + t[1])};
    if (!state.IsMoveLegal(player, from, to))
      continue;
    CheckersState next = state;
    next.MakeMove(player, from, to);
    CheckersTurn longer = turn;
    longer.squares.push_back(to);
    // While the same player still has a jumper to move, the turn is unfinished and is not stored:
    // jumps a-b-c give one turn of three squares, never a-b alone.
    if (next.GetCurrentPlayer() == player && next.position.jumper != kNoSquare && !next.IsGameFinished())
      Continue(next, longer, out);
    else
      out.push_back(longer);
  }
}
} // namespace

std::vector<std::pair<CheckersPoint, CheckersPoint>> ListCheckersSingleMoves(const CheckersState &state) {
  std::vector<std::pair<CheckersPoint, CheckersPoint>> moves;
  const int player = state.GetCurrentPlayer();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      for (const auto &t : kTargets) {
        const CheckersPoint from{static_cast<int8_t>(x), static_cast<int8_t>(y)};
        const CheckersPoint to{static_cast<int8_t>(x + t[0]), static_cast<int8_t>(y + t[1])};
        if (state.GetPieceColor(state.GetBoardPiece(from)) == state.GetCurrentPlayerColor() &&
            state.IsMoveLegal(player, from, to))
          moves.emplace_back(from, to);
      }
  return moves;
}

std::vector<CheckersTurn> ListCheckersTurns(const CheckersState &state) {
  std::vector<CheckersTurn> turns;
  // A finished game yields no turns, so CheckersPerft counts 0 for it at any depth above 0.
  if (state.IsGameFinished())
    return turns;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const CheckersPoint from{static_cast<int8_t>(x), static_cast<int8_t>(y)};
      if (state.GetPieceColor(state.GetBoardPiece(from)) == state.GetCurrentPlayerColor())
        Continue(state, CheckersTurn{{from}}, turns);
    }
  return turns;
}

uint64_t CheckersPerft(const CheckersState &state, int depth) {
  if (depth == 0)
    return 1;
  uint64_t n = 0;
  for (const CheckersTurn &turn : ListCheckersTurns(state)) {
    CheckersState next = state;
    // Index 0 is the origin, so three squares mean two MakeMove calls.
    for (size_t i = 1; i < turn.squares.size(); ++i)
      next.MakeMove(next.GetCurrentPlayer(), turn.squares[i - 1], turn.squares[i]);
    n += CheckersPerft(next, depth - 1);
  }
  return n;
}
