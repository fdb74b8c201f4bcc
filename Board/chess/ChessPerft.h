// Counting the leaves of the legal move tree: the move generator's own check.
#pragma once
#include "chess/ChessTypes.h"

#include <cstdint>
#include <string>
#include <vector>

struct ChessDivideEntry {
  std::string move; // "e2e4", "e7e8q"
  uint64_t nodes;
};

namespace ChessPerft {
// Depth 1 to MAXPLY; uses the move-table columns from 0 up.
uint64_t Count(int side, int depth);
std::vector<ChessDivideEntry> Divide(int side, int depth);
} // namespace ChessPerft
