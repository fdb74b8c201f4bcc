/*
 * Runs one turn step in state 1, does nothing in state 0, and reports any other state.
 */
#include "rummysquares/RumRoomScript.h"
#include "rummysquares/RumGame.h"
#include "rummysquares/RumObjects.h"
#include "platform/sysfuncs.h"

void RumRoomScript::HandleState() {
  if (GetState() == 1) {
    if (gRumGame)
      gRumGame->Step();
    return;
  }
  if (GetState() != 0)
    ReportAssert("false", "Board/rummyCubesRoom", __LINE__);
}
