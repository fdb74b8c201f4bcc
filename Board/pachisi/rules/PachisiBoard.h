// The Pachisi board: square numbers, the colours' track constants, safe squares and the
// screen geometry of every square, nest place and home slot.
#pragma once
#include <cstdint>

namespace pach {
constexpr int kTrackSquares = 68;
constexpr int kHome = 1000;
constexpr int kNeedsToRoll = 20, kNotInStartRoll = 30;
constexpr int kMaxMoves = 24, kMaxMarkers = 12;
constexpr int kBlockSize = 20, kSaveSize = 92;
constexpr int kGameId = 13;
constexpr int kPassItem = 3009002, kRollItem = 3009003, kUndoItem = 3009004;

constexpr int EntrySquare(int colour) { return colour == 0 ? 4 : colour == 1 ? 55 : colour == 2 ? 38 : 21; }
constexpr int HomeTurn(int colour) { return colour == 0 ? 67 : colour == 1 ? 50 : colour == 2 ? 33 : 16; }
constexpr int FirstHomeColumn(int colour) { return HomeTurn(colour) * 10 + 1; }
constexpr int LastHomeColumn(int colour) { return HomeTurn(colour) * 10 + 7; }
constexpr int NestPlace(int colour, int k) { return -(100 * (colour + 1)) - k; }
constexpr int HomeSlot(int colour, int k) { return 1100 + 100 * colour + k; }
constexpr bool IsNest(int square) { return square < 0; }
constexpr bool IsHomeSquare(int square) { return square >= kHome; }
constexpr bool IsTrack(int square) { return square >= 0 && square < kTrackSquares; }
constexpr bool InHomeColumn(int square, int colour) {
  return square >= FirstHomeColumn(colour) && square <= LastHomeColumn(colour);
}
bool IsSafe(int square);
// Valid places of a piece of a colour: its own nest place, the track, its home column or a home slot.
bool IsValidSquare(int square, int colour, int piece);

// Piece views and corner pictures by colour.
constexpr int kPieceViews[4] = {2068, 2066, 2069, 2070};
constexpr int kCornerViews[4] = {2179, 2178, 2181, 2186};
constexpr int kHomeAnimationViews[4] = {2183, 2182, 2184, 2185};

struct Point {
  int x, y;
};
Point TrackPoint(int square);             // 0..67
Point HomeColumnPoint(int colour, int k); // k 1..7
Point NestPoint(int colour, int k);
Point HomeSlotPoint(int colour, int k);
Point DicePoint(int colour);
Point CornerPoint(int colour);
// A square's cell is wide (44 x 16) or tall (16 x 44); home columns of colours 0 and 2 are wide.
bool IsWideCell(int square);
} // namespace pach
