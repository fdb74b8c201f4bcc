// Destination marks of every point for the side to move. Without a double, dest[0] is
// reached with die one, dest[1] with die two and dest[2] with both in turn; with a double of
// d, dest[1] is one step, dest[0] the same step while more than 2 moves are left, and dest[k]
// k steps. A mark is a point 0 to 27, -1, or a point plus kConditional (possible only after
// another move of this turn).
#pragma once
#include "backgammon/rules/BackPosition.h"

#include <array>
#include <cstdint>

namespace backgammon {

struct PointMarks {
  uint8_t blocked = 0, oppBlot = 0, ownBlot = 0, inContact = 1;
  std::array<int, 5> dest{-1, -1, -1, -1, -1};
  int shots = 0;
};
using BoardMarks = std::array<PointMarks, kPointCount>;

// The dice of the turn still to be played, one entry per move.
struct DiceLeft {
  std::array<int, 4> values{};
  int count = 0;
  static DiceLeft Of(const BackPosition &p);
};

// Largest number of the dice left that the side to move can play in turn.
int MaxPlayable(const BackPosition &p, const DiceLeft &dice);

// Whether a single step may start the rest of the turn: it keeps every die playable that can
// be played and, when only one of two dice can be, it plays the larger.
bool IsLegalFirstStep(const BackPosition &p, int source, int pips);

void MarkMoves(const BackPosition &p, BoardMarks &marks);
// Drops the destinations that would leave a playable die unplayed.
void EnforceDiceRule(const BackPosition &p, BoardMarks &marks);
// Outcomes of the opponent's 36 rolls that hit a stone of the side to move on the point.
int CountShots(const BackPosition &p, int point);

} // namespace backgammon
