// Paces the turns of the Backgammon room: 0 new game, 1 roll, 2 the computer's pause,
// 3 a person is to act, 4 the computer's move, 5 continue the turn, 6 game end, 7 a person
// won, 8 the score dialog, 9 answer a double, 10 the computer takes over a turn.
#pragma once
#include "voklib/vokscript.h"

class BackgammonRoomScript : public vokScript {
public:
  void HandleState() override;
};
