// SDL behind the stand-in (internal): lazy start of its parts and headless detection.
#pragma once
#include <string>

namespace compat {
// True without a display: SDL_VIDEODRIVER dummy or offscreen, or neither DISPLAY nor
// WAYLAND_DISPLAY set.
bool IsHeadless();
bool EnsureSdlVideo(); // false when SDL's video cannot start
bool EnsureSdlAudio();
// On X11: lets pass the one error a late wake-up of the main thread causes (an event sent to
// a window destroyed meanwhile); every other X error goes to the handler before.
void ForgiveLateWakeUps();
bool IsLateWakeUpError(int errorCode, int requestCode);
} // namespace compat
