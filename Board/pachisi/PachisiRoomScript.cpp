/*
 * Passes each script state to the table, with state 0 first preparing a new game.
 */
#include "pachisi/PachisiRoomScript.h"
#include "pachisi/PachisiRoom.h"
#include "pachisi/rules/PachisiTable.h"

void PachisiRoomScript::HandleState() {
  PachisiRoom *room = roomPachisi;
  if (!room)
    return;
  // Cleared before the state runs, because the state may set a new wait through the host, which
  // clearing afterwards would wipe out.
  ClearTicks();
  if (GetState() == 0)
    room->StartTable();
  if (room->theTable)
    room->theTable->RunState(GetState());
}
