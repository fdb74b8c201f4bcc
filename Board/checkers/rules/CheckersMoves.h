// Whole turns: a step, or a piece's jumps composed into one move. For counting positions
// and for checking the computer's play.
#pragma once
#include "checkers/rules/CheckersState.h"

#include <vector>

struct CheckersTurn {
  std::vector<CheckersPoint> squares; // the origin, then every landing square
};

// Every turn of the player to move (the state's must-jump option applies), in board order.
std::vector<CheckersTurn> ListCheckersTurns(const CheckersState &state);
// Every single legal step or jump of the player to move (at most 48).
std::vector<std::pair<CheckersPoint, CheckersPoint>> ListCheckersSingleMoves(const CheckersState &state);
// The number of move sequences of `depth` whole turns.
uint64_t CheckersPerft(const CheckersState &state, int depth);
