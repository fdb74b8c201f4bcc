/*
 * Runs the character's revenge on the press itself, not on the release, and claims both events
 * before passing them to the button's own mouse tracking.
 */
#include "shell/RevengeButton.h"
#include "shell/Character.h"
#include "voklib/vokevent.h"

RevengeButton::RevengeButton(Character *character, vokPlane *plane) : character_(character) { SetPlane(plane); }

void RevengeButton::Attach() {
  vokButton::Attach();
  SetView(kView);
  SetCels(0, 1, 2, 3);
}

void RevengeButton::OnLeftDown(vokEvent *event) {
  event->claimed = true;
  event->key = 'r';
  character_->DoRevenge(nullptr);
  TrackMouseDown(event);
}

void RevengeButton::OnLeftUp(vokEvent *event) {
  event->claimed = true;
  TrackMouseUp(event);
}
