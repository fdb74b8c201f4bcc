/*
 * Claims the mouse events that land on a face layer and passes them to the current room along with
 * the owner, so the room decides what a click means.
 */
#include "shell/FacialFeature.h"
#include "shell/Room.h"
#include "voklib/vokevent.h"

FacialFeature::FacialFeature(Character *owner, FacialFeature **slot) : owner_(owner), slot_(slot) {
  SetPixelHitTest(true);
}

FacialFeature::~FacialFeature() {
  // The slot is cleared only while it still points here; a newer prop stored in it is left alone.
  if (slot_ && *slot_ == this)
    *slot_ = nullptr;
}

void FacialFeature::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterLeftDown(event, owner_);
}

void FacialFeature::OnRightDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterRightDown(event, owner_);
}

void FacialFeature::OnLeftUp(vokEvent *event) {
  event->claimed = true;
  // Either button's release ends both presses.
  pressed_ = rightPressed_ = false;
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterLeftUp(event, owner_);
}

void FacialFeature::OnRightUp(vokEvent *event) {
  event->claimed = true;
  pressed_ = rightPressed_ = false;
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterRightUp(event, owner_);
}
