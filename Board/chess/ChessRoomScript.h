// The turns of a chess game as room-script states: the start, the engine's move, the
// move displays, check sounds, comments, draw answers and the end of a game.
#pragma once
#include "voklib/vokscript.h"

#include <vector>

class ChessRoomScript : public vokScript {
public:
  void ChangeState(int state) override;
  // The states entered lately, oldest first, a state entered again in a row counted once.
  std::vector<int> RecentStates() const;

private:
  static const int kKept = 64;
  int recent_[kKept] = {};
  int recentCount_ = 0;
};
