/*
 * Forwards clicks and its own destruction to its display, but only while that display is still the
 * global one.
 */
#include "doublecross/DblCrossStartBtn.h"
#include "doublecross/DblCrossDisplay.h"

DblCrossStartBtn::~DblCrossStartBtn() {
  if (display_ && gDblCrossDisplay == display_)
    display_->ForgetButton(this);
}

void DblCrossStartBtn::DoClick() {
  if (display_ && gDblCrossDisplay == display_)
    display_->StartPressed();
}
