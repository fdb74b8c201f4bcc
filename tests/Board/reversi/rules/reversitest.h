// Positions for the Reversi tests drawn as 8 rows of 8 characters (row y = 0 first;
// 'X' colour 1, 'O' colour 2, '.' empty).
#pragma once
#include "reversi/rules/ReversiPosition.h"

#include <string>

inline ReversiPosition Board(const char *const rows[8], int side) {
  ReversiPosition p{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      p.Set(x, y, rows[y][x] == 'X' ? 1 : rows[y][x] == 'O' ? 2 : 0);
  p.side = static_cast<int16_t>(side);
  return p;
}

inline std::string Rows(const ReversiPosition &p) {
  std::string s;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      s += ".XO"[p.At(x, y)];
    s += '\n';
  }
  return s;
}
