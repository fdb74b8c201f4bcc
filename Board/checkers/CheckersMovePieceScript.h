// The animation of one step or jump: the piece slides to its target, then the move is made
// in the position with its sound; the room script's turn step follows.
#pragma once
#include "checkers/rules/CheckersPosition.h"
#include "voklib/vokscript.h"

class CheckersMovePieceScript : public vokScript {
public:
  CheckersMovePieceScript(CheckersPoint from, CheckersPoint to) : from_(from), to_(to) {}
  void HandleState() override;

private:
  void Finish();
  CheckersPoint from_, to_;
  int step_ = 0;
};
