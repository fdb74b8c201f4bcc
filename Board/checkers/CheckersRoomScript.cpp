/*
 * In state 1 the script runs the game's next turn; state 0 idles, and any other state raises an
 * assert.
 */
#include "checkers/CheckersRoomScript.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersObjects.h"
#include "platform/sysfuncs.h"

void CheckersRoomScript::HandleState() {
  if (GetState() == 1) {
    if (gCheckersGame)
      gCheckersGame->NextTurn();
    return;
  }
  if (GetState() != 0)
    ReportAssert("false", "Board/checkersroom", __LINE__);
}
