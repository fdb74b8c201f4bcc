// The rules of Reversi on a position. A position records the seat to move; the rules know
// which colour each seat plays (seat 0's colour, seat 1 the other), so the mover's colour
// is the colour of the position's side.
#pragma once
#include "reversi/rules/ReversiPosition.h"

class ReversiRules {
public:
  explicit ReversiRules(int seat0Colour = 1) { SetSeat0Colour(seat0Colour); }
  void SetSeat0Colour(int colour) { seat0Colour_ = colour == 2 ? 2 : 1; }
  int ColourOfSeat(int seat) const { return seat == 0 ? seat0Colour_ : 3 - seat0Colour_; }
  int MoverColour(const ReversiPosition &position) const { return ColourOfSeat(position.side); }

  static bool IsEmpty(const ReversiPosition &position, int x, int y) { return position.At(x, y) == 0; }
  static int CountEmpty(const ReversiPosition &position);
  static int CountDiscs(const ReversiPosition &position, int colour);
  static int CountNeighbours(const ReversiPosition &position, int x, int y, int colour); // colour 0: empty
  static bool HasNeighbour(const ReversiPosition &position, int x, int y, int colour);
  // Whether the disc on (x, y) closes a run of the other colour in some direction.
  static bool Flanks(const ReversiPosition &position, int x, int y);
  // Whether `colour` on the empty square (x, y) would flip anything.
  static bool FlanksWith(const ReversiPosition &position, int x, int y, int colour);
  // The discs that the disc on (x, y) flips, marked in `marks` (index x * 8 + y); their number.
  static int ComputeFlips(const ReversiPosition &position, int x, int y, uint8_t marks[64]);
  // Colour 1 on (3, 3) and (4, 4), colour 2 on (4, 3) and (3, 4).
  static void SetStart(ReversiPosition &position, int side);

  bool IsLegalMove(const ReversiPosition &position, int x, int y) const;
  bool IsLegalFor(const ReversiPosition &position, int x, int y, int colour) const;
  int CountLegalMoves(const ReversiPosition &position) const;
  // The mover's disc on (x, y) and every flanked run flipped; the side stays.
  void ApplyMove(ReversiPosition &position, int x, int y) const;
  // The mover's legal squares, a square counted twice when the other side cannot play it.
  int MobilityMeasure(const ReversiPosition &position) const;
  // After `seat` moved: 1 the other seat moves, -1 it passes and `seat` moves again, 0 the
  // game is over. The side of `position` is not read.
  int NextTurn(const ReversiPosition &position, int seat) const;

  // The position after the first `count` entries from the start.
  void Replay(const ReversiHistoryEntry *history, int count, ReversiPosition &position) const;
  // Whether the disc just placed on (x, y) took the last disc of the other colour off an edge.
  bool EdgeEmptied(const ReversiHistoryEntry *history, int count, const ReversiPosition &now, int x, int y) const;
  // Whether some reply of the other colour flips the disc on (x, y).
  static bool CanBeFlipped(const ReversiPosition &position, int x, int y);

private:
  int seat0Colour_ = 1;
};
