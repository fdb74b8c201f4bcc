// Helpers of the Rummy Squares rules tests: faces by name, lines laid on a board.
#pragma once
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"

#include <string>
#include <vector>

// A face: "r5" (colour letters r b g y for 0..3, value 1..13) or "J".
struct RumFace {
  int colour, value;
};
RumFace ParseFace(const std::string &text);

// A state set up for `players` seats, with the records' faces as dealt before the shuffle
// and every tile in the pool.
class RumFixture {
public:
  explicit RumFixture(int players = 2);
  ~RumFixture();
  // A pool tile of that face, given to the seat (seat 0's go into the rack); -1 when none.
  int32_t Give(const std::string &face, int seat);
  // A line of faces as a set of pool tiles given to `seat`.
  RumSet Tiles(const std::vector<std::string> &faces, int seat = 0);
  // Lays faces on the committed board from the pool, starting at a cell.
  RumSet Commit(const std::vector<std::string> &faces, int cell);
  // Puts seat 0's tiles (or pool tiles) of those faces on the working board at a cell.
  RumSet Work(const std::vector<std::string> &faces, int cell);
  RumSet SetOf(const std::vector<std::string> &faces); // pool tiles, not moved
  RumState state;
};

int Cell(int row, int column);
