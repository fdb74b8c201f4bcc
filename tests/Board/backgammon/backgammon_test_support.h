// Positions and the walk over every sequence of marked moves, shared by the rules tests.
#pragma once
#include "backgammon/rules/BackAnalysis.h"
#include "backgammon/rules/BackMoves.h"

#include <initializer_list>
#include <random>
#include <set>
#include <array>

namespace backgammon::test {

struct Stack {
  int point, colour, count;
};
// A position with the given stones (the rest of each side borne off) and the roll.
BackPosition MakePosition(std::initializer_list<Stack> stacks, int mover, int die1, int die2);

using Stones = std::array<int, kPointCount>;

// The stones at the end of every sequence of marked moves from the position, re-analysed
// after each; the position's own when the side cannot move.
std::set<Stones> FinalPositions(const BackPosition &p);

// Random positions and rolls of both colours: contact, stones on the bar, bear-offs and
// a few stones against made points.
BackPosition RandomPosition(std::mt19937 &rng);

// The same position seen from the other side: colours swapped and the board turned.
BackPosition Mirrored(const BackPosition &p);

} // namespace backgammon::test
