/*
 * Turns clicks into runs of a named screen object and state changes into sounds. While the profile
 * chooser is open, both clicks and state changes are ignored, which keeps the screen still behind
 * a dialog that is not modal. A click first silences the shell's sounds, then hands the object's
 * name to the current room.
 */
#include "discstart/DiscstartButton.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/launcherglobals.h"
#include "common/CopyText.h"
#include "shell/Shell.h"

namespace {
Shell *LauncherShell() { return static_cast<Shell *>(gShell); }

void PlayButtonSound(int sound) {
  // The default of -1 and a sound number of 0 both mean silence.
  if (sound > 0 && LauncherShell())
    LauncherShell()->PlaySound(sound, nullptr, 0, -1, -1, 0);
}
} // namespace

void DiscstartButton::DoClick() { OnClick(); }

bool DiscstartButton::OnClick() {
  if (gLauncher.profileChooserOpen)
    return false;
  if (LauncherShell())
    LauncherShell()->StopAllShellSounds(false);
  DiscstartRoom *room = gLauncher.room;
  if (!room || !gShell)
    return false;
  // A "screen" object deletes this button with the plane's controls: keep nothing of it.
  char object[sizeof objectName_];
  CopyText(object, objectName_);
  return room->ExecuteObject(object, nullptr, gShell->GetMainPlane());
}

void DiscstartButton::SetState(int state) {
  if (gLauncher.profileChooserOpen)
    return;
  if (state == GetState())
    return vokButton::SetState(state);
  if (state == kPressed) {
    pressedSeen_ = true;
    PlayButtonSound(clickSound_);
    return vokButton::SetState(kPressed);
  }
  // The first change after a press is silent, so releasing onto the highlighted state does not
  // play the rollover sound; the next highlight plays it again.
  if (pressedSeen_) {
    pressedSeen_ = false;
    return vokButton::SetState(state);
  }
  if (state == kHighlighted)
    PlayButtonSound(rolloverSound_);
  vokButton::SetState(state);
}

void DiscstartButton::SetObjectName(const char *name) { CopyText(objectName_, name ? name : ""); }

void DiscstartButton::SetSounds(int clickSound, int rolloverSound) {
  clickSound_ = clickSound;
  rolloverSound_ = rolloverSound;
}
