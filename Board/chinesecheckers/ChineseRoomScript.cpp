/*
 * Runs one turn step of the current game in state 1, ignores state 0 and asserts on other states.
 */
#include "chinesecheckers/ChineseRoomScript.h"
#include "chinesecheckers/ChineseGame.h"
#include "chinesecheckers/ChineseObjects.h"
#include "platform/sysfuncs.h"

void ChineseRoomScript::HandleState() {
  if (GetState() == 1) {
    if (gChineseGame)
      gChineseGame->NextTurn();
    return;
  }
  if (GetState() != 0)
    ReportAssert("false", "Board/chineseroom", __LINE__);
}
