// Squares as bits (bit n = square n, a8 first): each square's rays, knight jumps and king
// steps, what a slider reaches over a set of occupied squares, and a bit count.
#pragma once
#include <atomic>
#include <cstdint>
#include <utility>

struct ChessSquareMasks {
  uint64_t ray[64][8]; // N, S, E, W, NE, NW, SE, SW (queenRays order): the squares beyond the square
  uint64_t knight[64];
  uint64_t king[64];
};

namespace ChessBitsDetail {
constexpr int kDirection[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr int kKnightJump[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
// Whether a direction runs to higher square numbers: its nearest blocker is the lowest bit.
constexpr bool kAscending[8] = {false, true, true, false, false, false, true, true};

constexpr int StepFrom(int square, int fileStep, int rankStep) {
  const int file = square % 8 + fileStep, row = square / 8 - rankStep;
  return file < 0 || file > 7 || row < 0 || row > 7 ? -1 : row * 8 + file;
}

constexpr ChessSquareMasks BuildMasks() {
  ChessSquareMasks m{};
  for (int sq = 0; sq < 64; ++sq)
    for (int d = 0; d < 8; ++d) {
      for (int to = StepFrom(sq, kDirection[d][0], kDirection[d][1]); to >= 0; to = StepFrom(to, kDirection[d][0], kDirection[d][1]))
        m.ray[sq][d] |= uint64_t(1) << to;
      if (const int to = StepFrom(sq, kDirection[d][0], kDirection[d][1]); to >= 0)
        m.king[sq] |= uint64_t(1) << to;
      if (const int to = StepFrom(sq, kKnightJump[d][0], kKnightJump[d][1]); to >= 0)
        m.knight[sq] |= uint64_t(1) << to;
    }
  return m;
}
} // namespace ChessBitsDetail

inline constexpr ChessSquareMasks chessMasks = ChessBitsDetail::BuildMasks();

// Along direction D from `from`: every empty square and the first occupied one.
template <int D> uint64_t ChessRayReach(int from, uint64_t occupied) {
  const uint64_t ray = chessMasks.ray[from][D];
  // With no blocker the far corner stands in: no ray goes on from it in this direction.
  const int nearest = ChessBitsDetail::kAscending[D] ? __builtin_ctzll((ray & occupied) | (uint64_t(1) << 63))
                                                     : 63 - __builtin_clzll((ray & occupied) | 1);
  return ray ^ chessMasks.ray[nearest][D];
}

namespace ChessBitsDetail {
template <int First, int... D> uint64_t Reach(int from, uint64_t occupied, std::integer_sequence<int, D...>) {
  return (ChessRayReach<First + D>(from, occupied) | ...);
}
} // namespace ChessBitsDetail

// Directions First..Last-1: 0-4 a rook, 4-8 a bishop, 0-8 a queen.
template <int First, int Last> uint64_t ChessSliderReach(int from, uint64_t occupied) {
  return ChessBitsDetail::Reach<First>(from, occupied, std::make_integer_sequence<int, Last - First>());
}

// Bits set; the processor's own instruction where it has one (chosen at the first call).
extern std::atomic<int (*)(uint64_t)> chessBitCounter;
inline int ChessBitCount(uint64_t bits) { return chessBitCounter.load(std::memory_order_relaxed)(bits); }
