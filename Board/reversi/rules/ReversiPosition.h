// A Reversi position: the 64 cells, column-major (x * 8 + y), each 0 empty, 1 or 2, and
// the seat to move. Copied as a block.
#pragma once
#include <cstdint>

struct ReversiPosition {
  int8_t cells[64];
  int16_t side; // seat 0 or 1

  int8_t At(int x, int y) const { return cells[x * 8 + y]; }
  void Set(int x, int y, int colour) { cells[x * 8 + y] = static_cast<int8_t>(colour); }
};

inline bool IsOnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

// One placed disc of a game.
struct ReversiHistoryEntry {
  int8_t x, y, seat;
};
