/*
 * Turns a run of state 1 into one MasterGame::Step and reports any other state instead of
 * stepping.
 */
#include "mastermatch/MasterRoomScript.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterGame.h"
#include "platform/sysfuncs.h"

void MasterRoomScript::HandleState() {
  if (GetState() != 1) {
    ReportAssert("false", "masterroom", 502);
    return;
  }
  if (gMasterRoom && gMasterRoom->Game())
    gMasterRoom->Game()->Step();
}
