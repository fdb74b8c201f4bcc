// The move record: built and run at once, never queued.
#pragma once
#include <cstdint>

enum ReversiMoveType : uint8_t { kReversiNone = 0, kReversiSeedAI = 1, kReversiPickSquare = 2, kReversiResign = 3 };

struct ReversiMove {
  uint8_t type = kReversiNone;
  int32_t x = 0, y = 0;
  int32_t seed = 0;
};
