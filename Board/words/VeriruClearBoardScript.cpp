#include "words/VeriruClearBoardScript.h"
#include "words/VeriruRoom.h"

void VeriruClearBoardScript::ChangeState(int state) {
  VeriruRoom *room = gVeriruRoom;
  if (!room)
    return;
  switch (state) {
  case 0:
    QueueState(1, kShowTicks);
    room->Refresh(); // the play as scored
    room->State().ClearBoard();
    room->PlaySound(3053);
    return;
  case 1:
    room->ShowMessage("Pink square played.  Board cleared.");
    room->Refresh();
    room->FinishTurn(); // sets the next script: nothing of this one may follow
    return;
  default:
    return;
  }
}
