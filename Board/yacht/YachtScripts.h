// The room script, which runs every state of a game that no person acts in, and the two
// child scripts it runs: the roll and the slide of kept dice.
#pragma once
#include "voklib/vokscript.h"

class YachtRoomScript : public vokScript {
public:
  void HandleState() override;
};

class YachtRollDiceScript : public vokScript {
public:
  void HandleState() override;
};

class YachtShiftDiceScript : public vokScript {
public:
  void HandleState() override;
};
