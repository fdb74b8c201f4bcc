// One piece on the screen: an actor with its player and square.
#pragma once
#include "checkers/rules/CheckersPosition.h"
#include "voklib/vokactor.h"

#include <cstdint>

class CheckersPieceDisplay : public vokActor {
public:
  CheckersPieceDisplay(); // attached, hidden
  void SetPiece(int player, CheckersPoint square, int cell);
  void HandleEvent(vokEvent *) override {} // the display handles the mouse
  int32_t player = 0;
  CheckersPoint square = kNoSquare;
};
