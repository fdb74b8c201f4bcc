// The position as the computer player, the comments and the replay see it: stones per pit,
// where each pit's last stone would land, and the seat to move.
#pragma once
#include <cstdint>

constexpr int8_t NO_LANDING = static_cast<int8_t>(156);

struct MancalaSnapshot {
  int8_t count[14] = {};
  int8_t landing[14] = {};
  int8_t turn = 0;
};

// The landing entries of every pit from its count, by its owner's sowing rule.
void FillLandings(MancalaSnapshot &s);
