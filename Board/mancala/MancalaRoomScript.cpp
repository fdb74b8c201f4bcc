/*
 * Passes each script state to the game, creating the game at the seed state and opening the
 * getting-started dialog the first time.
 */
#include "mancala/MancalaRoomScript.h"
#include "mancala/MancalaRoom.h"
#include "mancala/rules/MancalaGame.h"

void MancalaRoomScript::HandleState() {
  MancalaRoom *room = gMancalaRoom;
  if (!room)
    return;
  const int state = GetState();
  if (state == mancala::kStateSeed)
    room->CreateGame();
  // Cleared before the state runs, because the state may set a new wait through the host.
  ClearTicks();
  if (MancalaGame *game = room->GetGame())
    game->RunState(state);
  if (state == mancala::kStateSeed && !room->gettingStartedShown) {
    room->gettingStartedShown = true;
    room->OpenGettingStarted(false, true);
  }
}
