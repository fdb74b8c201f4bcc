/*
 * Plays the release sound, passes a click on to the display and keeps the room's menu item enabled
 * or disabled with the button; each use of the display or the room is skipped while its global is
 * null.
 */
#include "doublecross/DblCrossScrollBtn.h"
#include "doublecross/DblCrossDisplay.h"
#include "voklib/vokevent.h"
#include "doublecross/DblCrossRoom.h"

DblCrossScrollBtn::~DblCrossScrollBtn() {
  if (gDblCrossDisplay)
    gDblCrossDisplay->ForgetButton(this);
}

void DblCrossScrollBtn::OnLeftUp(vokEvent *event) {
  // Tested before the base class handles the release, so the pressed state is the one the release
  // met.
  if (IsEnabled() && IsLeftPressed() && OnMe(event))
    if (DblCrossDisplay *display = gDblCrossDisplay)
      display->ButtonSound(1004);
  vokButton::OnLeftUp(event);
}

void DblCrossScrollBtn::DoClick() {
  if (DblCrossDisplay *display = gDblCrossDisplay; display && IsEnabled())
    display->NewLettersPressed();
}

void DblCrossScrollBtn::Enable() {
  vokButton::Enable();
  if (gDblCrossRoom)
    gDblCrossRoom->EnableMenuItem(kMenuItem, true);
}

void DblCrossScrollBtn::Disable() {
  vokButton::Disable();
  if (gDblCrossRoom)
    gDblCrossRoom->EnableMenuItem(kMenuItem, false);
}

void DblCrossScrollBtn::SetCelSet(int n) {
  celSet_ = int16_t(n);
  SetCels(4 * n - 4, 4 * n - 3, 4 * n - 2, 4 * n - 1);
}
