// The scores of the twelve categories for five faces (1 to 6).
#pragma once
#include <cstdint>

namespace yacht {
struct Faces {
  int16_t f[5];
};
int CountFace(const Faces &dice, int face);
int SumOfDice(const Faces &dice);
bool HasOfAKind(const Faces &dice, int n, bool exact);
bool IsYacht(const Faces &dice);
bool IsFullHouse(const Faces &dice);
bool HasRun(const Faces &dice, int from, int to);
bool IsFourStraight(const Faces &dice);
bool IsFiveStraight(const Faces &dice);
int16_t CategoryScore(const Faces &dice, int category);
// Whether some five faces give this score in the category (-1, open, is always possible).
bool IsPossibleScore(int category, int score);
const char *CategoryTraceName(int category);
} // namespace yacht
