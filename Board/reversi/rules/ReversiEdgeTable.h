// The value of each pattern of an edge's 8 squares for the side to move, indexed by the sum
// of d_i * 3^i (d 0 empty, 1 the side to move, 2 the other side). Symmetric under reading
// the edge backwards; -7800..7800. Generated at build time.
#pragma once
#include <cstdint>

constexpr int kReversiEdgePatterns = 6561;
extern const int32_t kReversiEdgeTable[kReversiEdgePatterns];
