// The partial moves of a person's turn that can be taken back: without a double the first
// move, with a double up to three, the last first. The move that completes the turn, a
// move of the whole roll at once and a computer's moves cannot.
#pragma once
#include "backgammon/rules/BackPosition.h"

#include <array>
#include <cstdint>

namespace backgammon {

class TurnUndo {
public:
  static constexpr int kMaxSteps = 3;

  // Whether a move of `distance` pips from the position before it may be taken back.
  static bool IsUndoable(const BackPosition &before, int distance, bool moverIsHuman);
  // Called before every move is applied: keeps the position for an undoable move and
  // forgets every kept one otherwise.
  void BeforeMove(const BackPosition &before, int distance, bool moverIsHuman);
  void Clear() { count_ = 0; }
  bool CanUndo() const { return count_ > 0; }
  // Back to the position before the last kept move (stones, hits, dice and moves left).
  bool Undo(BackPosition &p);

  // The kept moves as records of the saved game, and the kept positions rebuilt from them
  // by taking each back from the current position; false when they do not fit it.
  struct Record {
    int32_t destination = -1, source = -1, hits[3] = {-1, -1, -1}, steps = 0, distance = 0;
  };
  std::array<Record, kMaxSteps> Records(const BackPosition &current) const;
  bool Rebuild(const BackPosition &current, const std::array<Record, kMaxSteps> &records);

private:
  std::array<BackPosition, kMaxSteps> before_{};
  int count_ = 0;
};

} // namespace backgammon
