/*
 * Clicks go to the display's TogglePause, while Enable and Disable switch the menu item first and
 * then the button itself.
 */
#include "words/WYachtPauseBtn.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"

void WYachtPauseBtn::DoClick() {
  if (display_)
    display_->TogglePause();
}

void WYachtPauseBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308005, true);
  vokButton::Enable();
}

void WYachtPauseBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308005);
  vokButton::Disable();
}
