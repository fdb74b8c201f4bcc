// Positions for the Checkers tests drawn as 8 rows of 8 characters (row y = 0 first):
// 'b'/'B' a man/king of colour -1, 'w'/'W' of colour +1, anything else empty.
#pragma once
#include "checkers/rules/CheckersState.h"

inline CheckersPoint P(int x, int y) { return {static_cast<int8_t>(x), static_cast<int8_t>(y)}; }

inline void SetBoard(CheckersState &s, const char *const rows[8], int toMove) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const char c = rows[y][x];
      s.position.board[y * 8 + x] = c == 'b' ? -1 : c == 'B' ? -2 : c == 'w' ? 1 : c == 'W' ? 2 : 0;
      s.position.kingDirection[y * 8 + x] = 0;
    }
  s.position.currentPlayer = static_cast<int8_t>(toMove);
  s.position.jumper = kNoSquare;
  s.position.jumpCount = 0;
  s.position.result = 0;
}
