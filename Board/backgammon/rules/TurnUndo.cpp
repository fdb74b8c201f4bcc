#include "backgammon/rules/TurnUndo.h"

#include <algorithm>

namespace backgammon {

bool TurnUndo::IsUndoable(const BackPosition &before, int distance, bool moverIsHuman) {
  if (!moverIsHuman || before.movesLeft <= 1) return false;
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

} // namespace backgammon
