// Moves of the side to move taken from the destination marks: the legality test of a drop,
// the pips a move uses and applying it.
#pragma once
#include "backgammon/rules/MarkMoves.h"

#include <optional>

namespace backgammon {

struct MarkedMove {
  int from = -1, slot = -1, to = -1;
};

// The slot of the source's marks that reaches the target, or -1. Stones on the bar of the
// side to move must enter first; conditional marks never count.
int LegalSlot(const BackPosition &p, const BoardMarks &marks, int from, int to);
// Pips the move uses: the dice of its slot (a bear-off that either die allows takes the die
// of its exact distance, else the larger).
int MoveDistance(const BackPosition &p, const BoardMarks &marks, int from, int to);
// The dice of the move in the order they are played; their count (0 when not marked).
int MoveSteps(const BackPosition &p, const BoardMarks &marks, int from, int to, int steps[4]);
// Applies a marked move, hits included, and marks its dice played; false (nothing changed)
// when the move is not marked.
bool PlayMarkedMove(BackPosition &p, const BoardMarks &marks, int from, int to);
// The first real mark, the mover's rearmost stones first: the stand-in computer's move.
std::optional<MarkedMove> PlayFirstLegal(const BackPosition &p, const BoardMarks &marks);

} // namespace backgammon
