/*
 * Waits the first delay before each click and the repeat delay after it, skipping clicks while the
 * button is disabled or hidden.
 */
#include "voklib/vokbuttonrepeatscript.h"
#include "voklib/vokbutton.h"

void vokButtonRepeatScript::HandleState() {
  auto *button = static_cast<vokButton *>(GetClient());
  switch (GetState()) {
  case 0:
    QueueState(1, button->GetFirstDelay());
    break;
  case 1:
    // Queued before the click, whose handler may end the repeat.
    QueueState(0, button->GetRepeatDelay());
    if (button->IsEnabled() && button->IsShown())
      right_ ? button->DoRightClick() : button->DoClick();
    break;
  default:
    break;
  }
}
