/*
 * Hands a click to the display and keeps the menu item in step with the button, reaching the
 * display and the room through globals that are tested for null at each use.
 */
#include "doublecross/DblCrossPassBtn.h"
#include "doublecross/DblCrossDisplay.h"
#include "voklib/vokevent.h"
#include "doublecross/DblCrossRoom.h"

DblCrossPassBtn::~DblCrossPassBtn() {
  if (gDblCrossDisplay)
    gDblCrossDisplay->ForgetButton(this);
}

void DblCrossPassBtn::OnLeftUp(vokEvent *event) {
  if (IsEnabled() && IsLeftPressed() && OnMe(event))
    if (DblCrossDisplay *display = gDblCrossDisplay)
      display->ButtonSound(1000);
  vokButton::OnLeftUp(event);
}

void DblCrossPassBtn::DoClick() {
  // IsEnabled is tested here as well because the keys and the menu click without passing through
  // OnLeftUp.
  if (DblCrossDisplay *display = gDblCrossDisplay; display && IsEnabled())
    display->PassPressed();
}

void DblCrossPassBtn::Enable() {
  vokButton::Enable();
  if (gDblCrossRoom)
    gDblCrossRoom->EnableMenuItem(kMenuItem, true);
}

void DblCrossPassBtn::Disable() {
  vokButton::Disable();
  if (gDblCrossRoom)
    gDblCrossRoom->EnableMenuItem(kMenuItem, false);
}
