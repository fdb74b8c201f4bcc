// The turns of a chess game as room-script states: the start, the engine's move, the
// move displays, check sounds, comments, draw answers and the end of a game.
#pragma once
#include "voklib/vokscript.h"

class ChessRoomScript : public vokScript {
public:
  void ChangeState(int state) override;
};
