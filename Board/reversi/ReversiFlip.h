// One disc of the flip animation: it waits `delay` steps, then turns from its cel to the
// end cel a cel a step.
#pragma once
#include <cstdint>

class ReversiPiece;

struct ReversiFlip {
  ReversiPiece *piece = nullptr; // null: an empty entry
  int16_t delay = 0;
  int16_t cel = 0;
  int16_t endCel = 0;
};
