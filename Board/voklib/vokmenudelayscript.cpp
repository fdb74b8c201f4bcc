#include "voklib/vokmenudelayscript.h"
#include "voklib/vokmenuitem.h"

void vokMenuDelayScript::HandleState() {
  switch (GetState()) {
  case 0:
    QueueState(1, kDelayTicks);
    break;
  case 1: {
    // Opening deletes this script through its item: nothing of it is touched afterwards.
    vokMenuItem *item = item_;
    item->OpenSubmenu();
    break;
  }
  default:
    break;
  }
}
