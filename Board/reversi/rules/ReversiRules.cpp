/*
 * Implements the rules of Reversi on a position: legal squares, flips, whose turn follows, and
 * questions about edges and discs that can be taken. Nearly all of it rests on ClosedRun, which
 * measures how many discs one direction would flip; legality asks whether a run exists, and
 * ApplyMove and ComputeFlips walk it again. ApplyMove does not change the side to move, so callers
 * set it themselves, with NextTurn telling who plays.
 */
#include "reversi/rules/ReversiRules.h"

#include <cstring>

namespace {
// dx from -1 to 1 outer, dy from -1 to 1 inner, skipping (0, 0).
const int kDirections[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Squares of the other colour walked from (x, y) before one of `colour`; 0 when the run
// is not closed inside the board.
int ClosedRun(const ReversiPosition &position, int x, int y, int dx, int dy, int colour) {
  // With colour 1 at (2, 3), colour 2 on (3, 3) and (4, 3) and colour 1 on (5, 3), direction (1,
  // 0) gives 2. An empty square or the board's end before a disc of `colour` gives 0.
  int walked = 0;
  for (int cx = x + dx, cy = y + dy; IsOnBoard(cx, cy); cx += dx, cy += dy) {
    const int cell = position.At(cx, cy);
    if (cell == 0)
      return 0;
    if (cell == colour)
      return walked;
    ++walked;
  }
  return 0;
}

// Edges: row 0, row 7, column 0, column 7.
bool EdgeHolds(const ReversiPosition &position, int edge, int colour) {
  for (int i = 0; i < 8; ++i) {
    // Edges 0 and 1 run along x with y fixed at 0 or 7; edges 2 and 3 run along y with x fixed.
    const int x = edge < 2 ? i : (edge == 2 ? 0 : 7), y = edge < 2 ? (edge == 0 ? 0 : 7) : i;
    if (position.At(x, y) == colour)
      return true;
  }
  return false;
}
} // namespace

int ReversiRules::CountEmpty(const ReversiPosition &position) { return CountDiscs(position, 0); }

int ReversiRules::CountDiscs(const ReversiPosition &position, int colour) {
  int count = 0;
  for (int8_t cell : position.cells)
    count += cell == colour;
  return count;
}

int ReversiRules::CountNeighbours(const ReversiPosition &position, int x, int y, int colour) {
  int count = 0;
  for (const auto &d : kDirections)
    if (IsOnBoard(x + d[0], y + d[1]) && position.At(x + d[0], y + d[1]) == colour)
      ++count;
  return count;
}

bool ReversiRules::HasNeighbour(const ReversiPosition &position, int x, int y, int colour) {
  for (const auto &d : kDirections)
    if (IsOnBoard(x + d[0], y + d[1]) && position.At(x + d[0], y + d[1]) == colour)
      return true;
  return false;
}

bool ReversiRules::Flanks(const ReversiPosition &position, int x, int y) {
  return FlanksWith(position, x, y, position.At(x, y));
}

bool ReversiRules::FlanksWith(const ReversiPosition &position, int x, int y, int colour) {
  for (const auto &d : kDirections)
    if (ClosedRun(position, x, y, d[0], d[1], colour) > 0)
      return true;
  return false;
}

int ReversiRules::ComputeFlips(const ReversiPosition &position, int x, int y, uint8_t marks[64]) {
  std::memset(marks, 0, 64);
  // The disc must already stand on (x, y), since its colour is read from there. The position
  // itself is not changed.
  const int colour = position.At(x, y);
  int total = 0;
  for (const auto &d : kDirections) {
    const int run = ClosedRun(position, x, y, d[0], d[1], colour);
    for (int j = 1; j <= run; ++j)
      marks[(x + j * d[0]) * 8 + y + j * d[1]] = 1;
    total += run;
  }
  return total;
}

void ReversiRules::SetStart(ReversiPosition &position, int side) {
  std::memset(position.cells, 0, sizeof position.cells);
  position.Set(3, 3, 1);
  position.Set(4, 3, 2);
  position.Set(3, 4, 2);
  position.Set(4, 4, 1);
  position.side = static_cast<int16_t>(side);
}

bool ReversiRules::IsLegalMove(const ReversiPosition &position, int x, int y) const {
  return IsLegalFor(position, x, y, MoverColour(position));
}

bool ReversiRules::IsLegalFor(const ReversiPosition &position, int x, int y, int colour) const {
  // A closed run must begin with an adjacent disc of the other colour, so the neighbour test
  // rejects squares early without changing the answer.
  if (!IsOnBoard(x, y) || position.At(x, y) != 0 || !HasNeighbour(position, x, y, 3 - colour))
    return false;
  return FlanksWith(position, x, y, colour);
}

int ReversiRules::CountLegalMoves(const ReversiPosition &position) const {
  int count = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      count += IsLegalMove(position, x, y);
  return count;
}

// Does not test legality: on a square that flanks nothing it still places the disc, so callers
// check first.
void ReversiRules::ApplyMove(ReversiPosition &position, int x, int y) const {
  const int colour = MoverColour(position);
  position.Set(x, y, colour);
  for (const auto &d : kDirections) {
    // Flipping while still searching is sound, because the eight directions share no square but
    // (x, y).
    const int run = ClosedRun(position, x, y, d[0], d[1], colour);
    for (int j = 1; j <= run; ++j)
      position.Set(x + j * d[0], y + j * d[1], colour);
  }
}

int ReversiRules::MobilityMeasure(const ReversiPosition &position) const {
  const int mover = MoverColour(position);
  // From the starting position each side has four legal squares and none in common, so the measure
  // is 4 * 2 = 8.
  int measure = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (IsLegalFor(position, x, y, mover))
        measure += IsLegalFor(position, x, y, 3 - mover) ? 1 : 2;
  return measure;
}

int ReversiRules::NextTurn(const ReversiPosition &position, int seat) const {
  // Works on a copy, as the legal-move count takes the mover from the position's side. The other
  // seat is tried first, so `seat` moves again only when that seat has no move.
  ReversiPosition next = position;
  next.side = static_cast<int16_t>((seat + 1) % 2);
  if (CountLegalMoves(next) > 0)
    return 1;
  next.side = static_cast<int16_t>(seat);
  return CountLegalMoves(next) > 0 ? -1 : 0;
}

void ReversiRules::Replay(const ReversiHistoryEntry *history, int count, ReversiPosition &position) const {
  SetStart(position, 0);
  for (int i = 0; i < count; ++i) {
    // Leaves the side at the last mover, not at the seat to play next; with no entries it stays 0.
    position.side = history[i].seat;
    ApplyMove(position, history[i].x, history[i].y);
  }
}

bool ReversiRules::EdgeEmptied(const ReversiHistoryEntry *history, int count, const ReversiPosition &now, int x,
                               int y) const {
  const int other = 3 - now.At(x, y);
  ReversiPosition before;
  // The history must include the disc just placed: replaying all but the last entry gives the
  // board before it, to compare with `now`, which must already have its flips.
  Replay(history, count > 0 ? count - 1 : 0, before);
  for (int edge = 0; edge < 4; ++edge)
    if (EdgeHolds(before, edge, other) && !EdgeHolds(now, edge, other))
      return true;
  return false;
}

bool ReversiRules::CanBeFlipped(const ReversiPosition &position, int x, int y) {
  const int other = 3 - position.At(x, y);
  uint8_t marks[64];
  for (int ex = 0; ex < 8; ++ex)
    for (int ey = 0; ey < 8; ++ey) {
      if (position.At(ex, ey) != 0)
        continue;
      // The reply is placed on a copy because ComputeFlips reads the colour from the board. No
      // legality test is needed, since a reply that flips this disc is legal by that fact.
      ReversiPosition copy = position;
      copy.Set(ex, ey, other);
      ComputeFlips(copy, ex, ey, marks);
      if (marks[x * 8 + y])
        return true;
    }
  return false;
}
