#include "doublecross/DblCrossPassBtn.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoom.h"

DblCrossPassBtn::~DblCrossPassBtn() {
  if (gDblCrossDisplay)
    gDblCrossDisplay->ForgetButton(this);
}

void DblCrossPassBtn::DoClick() {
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
