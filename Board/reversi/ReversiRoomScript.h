// The turns of a Reversi game as room-script states: a new game, the person's click or
// the computer's search, the flips, the comments, passes, the end and the score dialog.
#pragma once
#include "voklib/vokscript.h"

class ReversiRoomScript : public vokScript {
public:
  void HandleState() override;
};
