// The message in which every move reaches the game.
#pragma once
#include <cstdint>

enum MancalaMoveType : uint8_t { Seed = 0, Sow = 2, Resign = 3 };

struct MancalaMove {
  uint8_t type = Seed;
  uint32_t value = 0; // the seed of a Seed move
  int16_t pit = 0;
  int16_t spare = 0;
};
