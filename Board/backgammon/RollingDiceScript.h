// Carries one throw of the dice as the room script's child: each state it enters is a step
// of BackgammonGame::OnDiceRolled, which ends the script when the turn goes on.
#pragma once
#include "voklib/vokscript.h"

class RollingDiceScript : public vokScript {
public:
  void HandleState() override;
};
