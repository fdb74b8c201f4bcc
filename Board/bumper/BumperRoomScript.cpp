/*
 * Drives the turns: state 1 runs the game's next turn, state 0 idles, other states are reported.
 */
#include "bumper/BumperRoomScript.h"
#include "bumper/BumperGame.h"
#include "bumper/BumperObjects.h"
#include "platform/sysfuncs.h"

void BumperRoomScript::HandleState() {
  if (GetState() == 1) {
    if (gBumperGame)
      gBumperGame->NextTurn();
    return;
  }
  if (GetState() != 0)
    ReportAssert("false", "Board/bumperroom", __LINE__);
}
