/*
 * Gates a script's step on the global room; with no room nothing is queued, so only a paused step
 * repeats.
 */
#include "words/VeriruScriptStep.h"
#include "voklib/vokscript.h"
#include "words/VeriruRoom.h"

VeriruRoom *RoomForScriptStep(vokScript &script, int state) {
  VeriruRoom *room = gVeriruRoom;
  if (!room)
    return nullptr;
  if (room->State().IsPaused()) {
    script.QueueState(state, 1);
    return nullptr;
  }
  return room;
}
