/*
 * Paces the current game: state 0 leads after 10 ticks to state 1, which runs one DoPhase of the
 * game object that fits the room's mode.
 */
#include "mahjong/MahjongRoomScript.h"
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "platform/sysfuncs.h"

void MahjongRoomScript::HandleState() {
  MahjongRoom *room = gMahjong.room;
  if (!room)
    return;
  switch (GetState()) {
  case 0:
    // Mode 3, the layout maker, goes on without the getting-started dialog.
    if (room->GetGameMode() != 3)
      room->OpenGettingStarted(false, 1);
    QueueState(1, 10);
    break;
  case 1:
    // Cleared before DoPhase, so that ticks set during the step for its next run are not wiped.
    ClearTicks();
    if (room->GetGameMode() == 1 && gMahjong.classicGame)
      gMahjong.classicGame->DoPhase();
    else if (room->GetGameMode() == 3 && gMahjong.makerGame)
      gMahjong.makerGame->DoPhase();
    break;
  default:
    ReportAssert("false", "mahjongroom", __LINE__);
    break;
  }
}
