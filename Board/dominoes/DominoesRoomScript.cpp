/*
 * Runs the table's operation for each state, clearing the ticks first so that a wait set by the
 * operation itself survives.
 */
#include "dominoes/DominoesRoomScript.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/rules/DominoesTable.h"

void DominoesRoomScript::HandleState() {
  DominoesRoom *room = roomDom;
  if (!room)
    return;
  if (GetState() == dom::kStateStart) {
    room->MakeTable();
    if (!room->HasStarted()) {
      room->SetStarted();
      room->OpenGettingStarted(false, true);
    }
  }
  ClearTicks();
  if (room->theTable)
    room->theTable->RunState(GetState());
}
