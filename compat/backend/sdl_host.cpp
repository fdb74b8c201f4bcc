#include "backend/sdl_host.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {
bool Matches(const char *variable, std::initializer_list<const char *> values) {
  const char *value = std::getenv(variable);
  if (!value)
    return false;
  for (const char *v : values)
    if (std::strcmp(value, v) == 0)
      return true;
  return false;
}

bool StartSubsystem(Uint32 flag) {
  if (SDL_WasInit(flag))
    return true;
  // Closing the last window must not end the program by itself: the window's owner
  // decides, through WM_CLOSE.
  SDL_SetHint("SDL_QUIT_ON_LAST_WINDOW_CLOSE", "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // termination.cpp has its own
  // A click that activates a window is that window's click too (SDL drops it by default,
  // so a box would want two clicks after the window manager gave it the focus).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Windows are shown by SDL's software renderer on the window's own surface (X shared
  // memory): asked once here, so SDL neither probes OpenGL for it nor starts its threads.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_InitSubSystem(flag) == 0;
}
} // namespace

namespace compat {
bool IsHeadless() {
  if (Matches("SDL_VIDEODRIVER", {"dummy", "offscreen"}))
    return true;
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

bool EnsureSdlVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO))
    return true;
  if (!StartSubsystem(SDL_INIT_VIDEO))
    return false;
  ForgiveLateWakeUps();
  return true;
}

bool EnsureSdlJoystick() { return StartSubsystem(SDL_INIT_JOYSTICK); }

bool EnsureSdlAudio() {
  if (Matches("SDL_AUDIODRIVER", {"dummy", "disk"}))
    return false;
  return StartSubsystem(SDL_INIT_AUDIO);
}
} // namespace compat
