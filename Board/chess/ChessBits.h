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

// Directions First..Last-1, ray by ray (the reference for the lines below).
template <int First, int Last> uint64_t ChessRaysReach(int from, uint64_t occupied) {
  return ChessBitsDetail::Reach<First>(from, occupied, std::make_integer_sequence<int, Last - First>());
}

// Whole lines at once, from small tables indexed by the line's inner squares: a rank's six
// inner files are a shift away; a diagonal's, multiplied by the b file, gather in the top
// byte in file order; a file's, multiplied by a diagonal, too (in an order the tables are
// filled by).
struct ChessLineTables {
  uint8_t rank[8][64];     // [file][inner files b-g occupied] -> the files reached
  uint64_t file[8][64];    // [row][inner rows, gathered] -> the squares of the a file reached
  uint64_t diagonal[64];   // NE and SW rays
  uint64_t antiDiagonal[64]; // NW and SE rays
};

namespace ChessBitsDetail {
constexpr uint64_t kFileA = 0x0101010101010101ull, kFileB = kFileA << 1, kFileGather = 0x0004081020408000ull;

constexpr int FileIndex(uint64_t fileA) { return int((fileA * kFileGather) >> 58); }

constexpr ChessLineTables BuildLines() {
  ChessLineTables t{};
  for (int f = 0; f < 8; ++f)
    for (int inner = 0; inner < 64; ++inner) {
      const int occupied = inner << 1;
      int reached = 0;
      for (int g = f + 1; g < 8; ++g)
        if (reached |= 1 << g; occupied >> g & 1)
          break;
      for (int g = f - 1; g >= 0; --g)
        if (reached |= 1 << g; occupied >> g & 1)
          break;
      t.rank[f][inner] = uint8_t(reached);
    }
  for (int row = 0; row < 8; ++row)
    for (int rows = 0; rows < 256; ++rows) {
      uint64_t fileA = 0, reached = 0;
      for (int r = 0; r < 8; ++r)
        if (rows >> r & 1)
          fileA |= uint64_t(1) << (8 * r);
      for (int r = row + 1; r < 8; ++r)
        if (reached |= uint64_t(1) << (8 * r); rows >> r & 1)
          break;
      for (int r = row - 1; r >= 0; --r)
        if (reached |= uint64_t(1) << (8 * r); rows >> r & 1)
          break;
      t.file[row][FileIndex(fileA)] = reached;
    }
  for (int sq = 0; sq < 64; ++sq) {
    t.diagonal[sq] = chessMasks.ray[sq][4] | chessMasks.ray[sq][7];
    t.antiDiagonal[sq] = chessMasks.ray[sq][5] | chessMasks.ray[sq][6];
  }
  return t;
}

// The gathered index of a file's occupancy takes the inner rows alone, each to a bit of its own.
constexpr bool FileIndexIsExact() {
  for (int rows = 0; rows < 256; ++rows) {
    uint64_t fileA = 0, inner = 0;
    int expected = 0;
    for (int r = 0; r < 8; ++r)
      if (rows >> r & 1) {
        fileA |= uint64_t(1) << (8 * r);
        if (r >= 1 && r <= 6)
          inner |= uint64_t(1) << (8 * r);
      }
    for (int r = 1; r <= 6; ++r)
      if (rows >> r & 1)
        expected |= FileIndex(uint64_t(1) << (8 * r));
    if (FileIndex(fileA) != FileIndex(inner) || FileIndex(inner) != expected)
      return false;
  }
  for (int r = 1; r <= 6; ++r)
    for (int q = r + 1; q <= 6; ++q)
      if (FileIndex(uint64_t(1) << (8 * r)) & FileIndex(uint64_t(1) << (8 * q)))
        return false;
  return true;
}
static_assert(FileIndexIsExact());
} // namespace ChessBitsDetail

inline constexpr ChessLineTables chessLines = ChessBitsDetail::BuildLines();

inline uint64_t ChessRankReach(int from, uint64_t occupied) {
  const int row = from >> 3;
  return uint64_t(chessLines.rank[from & 7][(occupied >> (8 * row + 1)) & 63]) << (8 * row);
}

inline uint64_t ChessFileReach(int from, uint64_t occupied) {
  const int file = from & 7;
  return chessLines.file[from >> 3][ChessBitsDetail::FileIndex((occupied >> file) & ChessBitsDetail::kFileA)] << file;
}

inline uint64_t ChessDiagonalReach(uint64_t line, int from, uint64_t occupied) {
  const int inner = int(((occupied & line) * ChessBitsDetail::kFileB) >> 58);
  return (ChessBitsDetail::kFileA * chessLines.rank[from & 7][inner]) & line;
}

// Directions First..Last-1: 0-4 a rook, 4-8 a bishop, 0-8 a queen.
template <int First, int Last> uint64_t ChessSliderReach(int from, uint64_t occupied) {
  static_assert((First == 0 || First == 4) && (Last == 4 || Last == 8) && First < Last);
  uint64_t reach = 0;
  if constexpr (First == 0)
    reach |= ChessRankReach(from, occupied) | ChessFileReach(from, occupied);
  if constexpr (Last == 8)
    reach |= ChessDiagonalReach(chessLines.diagonal[from], from, occupied) |
             ChessDiagonalReach(chessLines.antiDiagonal[from], from, occupied);
  return reach;
}

// Bits set; the processor's own instruction where it has one (chosen at the first call).
extern std::atomic<int (*)(uint64_t)> chessBitCounter;
inline int ChessBitCount(uint64_t bits) { return chessBitCounter.load(std::memory_order_relaxed)(bits); }
// Whether the processor has the bit count instruction, for code built twice around it.
bool ChessBitCountIsAnInstruction();
