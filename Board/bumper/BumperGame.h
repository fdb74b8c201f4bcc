// The turns of a Bumper game: comments between moves, the computer's pause and choice, a
// person's turn left to the display, passes, and the end of a game; every draw, pass and
// move goes through MakeMove (the swap-or-bump question, then the move script) and is
// applied by FinishMove, which writes the move log.
#pragma once
#include "common/Object.h"

class BumperGame : public Object {
public:
  ~BumperGame() override = default;
  void Init() {}
  void NewGame();
  void NextTurn();
  void MakeMove(int player, int from, int to, bool bump);
  void FinishMove(int player, int from, int to);
  void RecordStatistics();
};
