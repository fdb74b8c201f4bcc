/*
 * Passes each state to OnDiceRolled, or does nothing without a game.
 */
#include "backgammon/RollingDiceScript.h"

#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"

void RollingDiceScript::HandleState() {
  if (roomBack && roomBack->theGame) roomBack->theGame->OnDiceRolled(this, GetState());
}
