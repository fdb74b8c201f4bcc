// The window's input as the shell's framework host passes it on: each call builds one
// vokEvent and hands it to vokShell::HandleEvent. Coordinates are window coordinates.
#pragma once

class VWindow;

void PostMouseMoveEvent(int x, int y);
void PostMouseButtonEvent(VWindow *window, int x, int y, bool rightButton, bool pressed);
void PostMouseWheelEvent(VWindow *window, int x, int y, int wheelDelta);
void PostKeyEvent(VWindow *window, int character, bool down, bool up);
void PostSpecialKeyEvent(VWindow *window, int virtualKey, bool down, bool up);
// Forgets the last pointer position and press (a new shell starts afresh).
void ResetEventPosting();
