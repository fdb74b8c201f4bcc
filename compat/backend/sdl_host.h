// SDL behind the stand-in (internal): lazy start of its parts and headless detection.
#pragma once
#include <string>

namespace compat {
// True without a display: SDL_VIDEODRIVER dummy or offscreen, or neither DISPLAY nor
// WAYLAND_DISPLAY set.
bool IsHeadless();
bool EnsureSdlVideo(); // false when SDL's video cannot start
bool EnsureSdlAudio();
} // namespace compat
