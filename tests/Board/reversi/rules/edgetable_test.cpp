// The generated edge table: its size, bounds, symmetry and the fixed patterns.
#include "reversi/rules/ReversiEdgeTable.h"

#include <gtest/gtest.h>

namespace {
// Reads eight characters as base-3 digits, from the last to the first, so that pattern[0] ends as
// the units: "xo......" gives 1 + 2 * 3 = 7.
int Index(const char *pattern) {
  int index = 0;
  for (int i = 7; i >= 0; --i)
    index = index * 3 + (pattern[i] == 'x' ? 1 : pattern[i] == 'o' ? 2 : 0);
  return index;
}

// Takes digits off the low end and pushes them in at the low end of r. It must run all eight
// rounds, so that empty squares count as zeros: 1 becomes 2187.
int Reversed(int index) {
  int r = 0;
  for (int i = 0; i < 8; ++i, index /= 3)
    r = r * 3 + index % 3;
  return r;
}
} // namespace

TEST(ReversiEdgeTable, IsSymmetricAndBounded) {
  for (int index = 0; index < kReversiEdgePatterns; ++index) {
    EXPECT_GE(kReversiEdgeTable[index], -7800);
    EXPECT_LE(kReversiEdgeTable[index], 7800);
    EXPECT_EQ(kReversiEdgeTable[index], kReversiEdgeTable[Reversed(index)]) << index;
  }
}

TEST(ReversiEdgeTable, HoldsTheFixedPatterns) {
  // Swapping colours does not always negate the value: "xo......" is 725 but "ox......" is -500.
  const struct {
    const char *pattern;
    int value;
  } rows[] = {{"........", 0},    {"x.......", 700},  {"o.......", -700}, {".x......", 200},  {"..x.....", 200},
              {"xx......", 1900}, {"xo......", 725},  {"ox......", -500}, {"x......x", 1400}, {"..xxxx..", 800},
              {".xxxxxx.", 6400}, {"xxxxxxx.", 7100}, {"xxxxxxxo", 6400}, {"xxxxxxxx", 7800}, {"oooooooo", -7800}};
  for (const auto &row : rows) {
    EXPECT_EQ(kReversiEdgeTable[Index(row.pattern)], row.value) << row.pattern;
    EXPECT_EQ(kReversiEdgeTable[Reversed(Index(row.pattern))], row.value) << row.pattern << " read backwards";
  }
  // The symmetric table would hide an Index that read backwards; only this check catches it.
  EXPECT_EQ(Index("x......."), 1) << "e0 is the lowest digit";
}
