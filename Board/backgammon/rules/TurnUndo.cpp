/*
 * Keeps a stack of whole positions, one from before each move that may be taken back. BeforeMove
 * must get the position before the move is applied; a move that cannot be undone empties the
 * stack, so nothing earlier can be reached past it. Records describes each kept position by its
 * difference from the next one, and Rebuild turns such records back into positions.
 */
#include "backgammon/rules/TurnUndo.h"

#include <algorithm>

namespace backgammon {

bool TurnUndo::IsUndoable(const BackPosition &before, int distance, bool moverIsHuman) {
  // With one move left, this move completes the turn.
  if (!moverIsHuman || before.movesLeft <= 1) return false;
  // With double threes and four moves left, a distance of 12 uses up the roll, while 3, 6 or 9
  // does not. The larger die is taken because dieOne is 0 once two or fewer moves are left.
  if (before.doubles) return distance != before.movesLeft * std::max(before.dieOne, before.dieTwo);
  return distance != before.dieOne + before.dieTwo;
}

void TurnUndo::BeforeMove(const BackPosition &before, int distance, bool moverIsHuman) {
  if (!IsUndoable(before, distance, moverIsHuman)) {
    Clear();
    return;
  }
  if (count_ < kMaxSteps) before_[count_++] = before;
}

bool TurnUndo::Undo(BackPosition &p) {
  if (count_ == 0) return false;
  p = before_[--count_];
  return true;
}

namespace {

// The dice of a position that has the moves left of a roll of the value.
void SetDiceFor(BackPosition &p, int value, int movesLeft) {
  p.movesLeft = movesLeft;
  if (p.doubles) {
    // For a value of 5: three moves left give 5 and 5, two give 0 and 5, none gives 0 and 0.
    p.dieOne = movesLeft > 2 ? value : 0;
    p.dieTwo = movesLeft > 0 ? value : 0;
  }
}

bool WellFormed(const BackPosition &p) {
  int stones[2] = {};
  for (int point = 0; point < kPointCount; ++point) {
    const int n = p.counts[static_cast<std::size_t>(point)];
    // The sign of a count is the stone's colour, and neither colour may stand on the other's bar
    // or tray.
    if ((n > 0 && (point == kBarDark || point == kTrayDark)) || (n < 0 && (point == kBarLight || point == kTrayLight)))
      return false;
    stones[n > 0 ? 1 : 0] += n > 0 ? n : -n;
  }
  return stones[0] == kStonesPerSide && stones[1] == kStonesPerSide;
}

} // namespace

std::array<TurnUndo::Record, TurnUndo::kMaxSteps> TurnUndo::Records(const BackPosition &current) const {
  std::array<Record, kMaxSteps> records{};
  for (int i = 0; i < count_; ++i) {
    const BackPosition &before = before_[static_cast<std::size_t>(i)];
    // The newest kept position has no successor in the stack, so it is compared with the current
    // one.
    const BackPosition &after = i + 1 < count_ ? before_[static_cast<std::size_t>(i + 1)] : current;
    Record &r = records[static_cast<std::size_t>(i)];
    const int own = before.mover, other = OtherColour(own);
    int hit = 0;
    for (int point = 0; point < kPointCount; ++point) {
      const int change = after.StonesOf(own, point) - before.StonesOf(own, point);
      if (change < 0) r.source = point;
      if (change > 0) r.destination = point;
      if (point < kBoardPoints && after.StonesOf(other, point) < before.StonesOf(other, point) && hit < 3)
        r.hits[hit++] = point;
    }
    r.steps = before.movesLeft - after.movesLeft;
    if (before.doubles) {
      // Double fours going from four moves left to two give 2 steps and a distance of 8.
      r.distance = r.steps * std::max(before.dieOne, before.dieTwo);
    } else {
      r.distance = before.dieOne != after.dieOne ? before.dieOne : before.dieTwo;
    }
  }
  return records;
}

bool TurnUndo::Rebuild(const BackPosition &current, const std::array<Record, kMaxSteps> &records) {
  int count = 0;
  while (count < kMaxSteps && records[static_cast<std::size_t>(count)].destination != -1) ++count;
  // Used records must come first without a gap.
  for (int i = count; i < kMaxSteps; ++i)
    if (records[static_cast<std::size_t>(i)].destination != -1) return false;
  std::array<BackPosition, kMaxSteps> kept{};
  BackPosition p = current;
  const int own = current.mover, other = OtherColour(own), sign = own == 1 ? 1 : -1;
  // Only the current position is known, so the newest move is taken back first.
  for (int i = count - 1; i >= 0; --i) {
    const Record &r = records[static_cast<std::size_t>(i)];
    if (!IsRealPoint(r.destination) || r.source < 0 || r.source > kBarDark || r.steps < 1 ||
        r.steps > (p.doubles ? 4 - p.movesLeft : 1) || r.distance < 1 || r.distance > 24)
      return false;
    if (p.StonesOf(own, r.destination) == 0) return false;
    p.counts[static_cast<std::size_t>(r.destination)] -= sign;
    p.counts[static_cast<std::size_t>(r.source)] += sign;
    for (int h : r.hits) {
      if (h == -1) continue;
      // The mover's stone has already left the point, so any own stone still there contradicts a
      // hit.
      if (h < 0 || h >= kBoardPoints || p.StonesOf(other, BarOf(other)) == 0 || p.StonesOf(own, h) > 0) return false;
      p.counts[static_cast<std::size_t>(BarOf(other))] += sign;
      p.counts[static_cast<std::size_t>(h)] -= sign;
    }
    if (p.doubles) {
      if (std::max(p.dieOne, p.dieTwo) == 0) return false;
      SetDiceFor(p, std::max(p.dieOne, p.dieTwo), p.movesLeft + r.steps);
    } else {
      if (p.dieOne != 0 && p.dieTwo != 0) return false;
      (p.dieOne == 0 ? p.dieOne : p.dieTwo) = r.distance;
      p.movesLeft += 1;
    }
    if (!WellFormed(p)) return false;
    kept[static_cast<std::size_t>(i)] = p;
  }
  // Stored only after every record has fitted; a failure leaves the kept moves as they were.
  before_ = kept;
  count_ = count;
  return true;
}

} // namespace backgammon
