/*
 * Drives a game as a loop of states: setup and fleets, then aiming, firing and checking until
 * CheckGameOver reports the end, followed by the score and a new setup. States queued with -1 wait
 * for a cue from outside, such as the one MissileFiringScript sends after a volley.
 */
#include "battleships/RoomBattleShipsScript.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShips.h"
#include "platform/sysfuncs.h"

#include <initializer_list>

void RoomBattleShipsScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  RoomBattleShips *room = gRoomBattleShips;
  if (!room)
    return;
  BattleShipsTable *table = room->GetTable();
  switch (state) {
  case kNewGame:
    QueueState(kFleets, -1);
    // Read again, because on the first pass the room had no table and the pointer taken above is
    // null.
    table = room->MakeTable();
    table->SetUp();
    table->RefreshPanels(false, false);
    if (table->IsTwoHumans()) {
      char line[256];
      battleshell::Format(line, sizeof line, "SID_BATTLING_WAITING_FORMAT", battleshell::PlayerName(0));
      table->ShowStatus(line, 2);
    }
    if (room->TakeGettingStartedOffer())
      room->OpenGettingStarted(false, true);
    table->ShowSetupDialog();
    break;
  case kFleets:
    QueueState(kTurn, -1);
    if (!table)
      break;
    table->SetPlacing(false);
    table->AcceptFleet();
    break;
  case kTurn:
    QueueState(kComputerAims, -1);
    if (table)
      table->StartAimingTurn();
    break;
  case kComputerAims:
    QueueState(kFire, -1);
    if (!table)
      break;
    for (BattlePlayer *player : {table->GetPlayerOne(), table->GetPlayerTwo()})
      if (!player->IsHuman())
        player->ChooseTargets();
    break;
  case kFire:
    QueueState(kExchangeDone, -1);
    if (!table)
      break;
    table->HideStatus();
    if (table->AreSalvosReady()) {
      table->StartFiring();
    } else {
      ReportAssert("false", "battling room", __LINE__);
      // Replaces the queued kExchangeDone, so the next cue tries kFire again instead of closing an
      // exchange that did not take place.
      QueueState(kFire, -1);
    }
    break;
  case kExchangeDone:
    QueueState(kCheck, -1);
    if (table)
      table->FiringDone();
    break;
  case kCheck:
    if (!table)
      break;
    table->HideStatus();
    // While the game goes on, the next turn is queued without waiting; once it is over, the score
    // waits for a cue.
    if (!table->CheckGameOver())
      QueueState(kTurn, 0);
    else
      QueueState(kGameOver, -1);
    break;
  case kGameOver:
    QueueState(kNextGame, -1);
    if (!table)
      break;
    if (table->IsTwoHumans())
      table->RefreshPanels(false, false);
    table->ShowScoreDialog(true);
    break;
  case kNextGame:
    if (table)
      table->ClearBoard();
    QueueState(kNewGame, 0);
    break;
  default:
    break;
  }
}
