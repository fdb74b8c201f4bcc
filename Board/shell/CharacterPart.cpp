/*
 * Passes clicks on a character's picture on to the current shell room and claims each one, even
 * when there is no room. A press while the character talks ends the line before the base class
 * gets the event, so the same press can still reach the room.
 */
#include "shell/CharacterPart.h"
#include "shell/Character.h"
#include "shell/Room.h"
#include "voklib/vokevent.h"

CharacterPart::CharacterPart(Character *character, vokPlane *plane) : character_(character) { SetPlane(plane); }

void CharacterPart::HandleEvent(vokEvent *event) {
  if (!event)
    return;
  // Any press on the plane stops a talking character, but the revenge button's own.
  if (!hidden_ && GetScript() && event->type == kEventMousePressed && character_->IsTalking()) {
    // A claimed press with key 'r' leaves at once, so the line goes on and the base class doesn't
    // get the event.
    if (event->claimed && event->key == 'r')
      return;
    character_->InterruptLine();
  }
  vokProp::HandleEvent(event);
}

void CharacterPart::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterLeftDown(event, character_);
}

void CharacterPart::OnLeftUp(vokEvent *event) {
  event->claimed = true;
  TrackMouseUp(event);
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterLeftUp(event, character_);
}

void CharacterPart::OnRightDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterRightDown(event, character_);
}

void CharacterPart::OnRightUp(vokEvent *event) {
  event->claimed = true;
  TrackMouseUp(event);
  if (gCurrentShellRoom)
    gCurrentShellRoom->CharacterRightUp(event, character_);
}
