#include "words/VeriruDumpTilesScript.h"
#include "words/VeriruFillRackScript.h"
#include "words/VeriruRoom.h"
#include "words/VeriruScriptStep.h"

void VeriruDumpTilesScript::ChangeState(int state) {
  VeriruRoom *room = RoomForScriptStep(*this, state);
  if (!room)
    return;
  VeriruState &s = room->State();
  for (int slot = 0; slot < VERIRU_NUM_RACK_LETTERS; ++slot)
    if (s.rack[slot]) {
      room->PlaySound(3054);
      s.ClearRackSlot(slot); // the letter is gone, not back in the bag
      room->Refresh();
      QueueState(0, kLayTicks);
      return;
    }
  room->Refresh();
  char rack[VERIRU_NUM_RACK_LETTERS] = {};
  if (!s.FillRack(rack)) {
    room->EndGame(); // sets the next script: nothing of this one may follow
    return;
  }
  room->SetScript(new VeriruFillRackScript(rack, true));
}
