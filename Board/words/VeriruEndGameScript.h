// The end of a game: the closing tone, an opponent's comment, the win animation when a person
// alone beat the computers, then the showdown.
#pragma once
#include "voklib/vokscript.h"

class VeriruEndGameScript : public vokScript {
public:
  void ChangeState(int state) override;
};
