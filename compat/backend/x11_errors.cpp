#include "backend/sdl_host.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstring>

// The windowing library wakes a waiting main thread from other threads by sending an event
// to one of the program's windows over a connection of its own. That connection's requests
// are not ordered with the main connection's, so a window destroyed meanwhile (a box that
// has just closed) makes the server refuse the send, and Xlib's default handler ends the
// program. A wake-up for a window that is gone is moot: that one error is let pass.
namespace {
XErrorHandler previous = nullptr;

int OnXError(Display *display, XErrorEvent *error) {
  if (compat::IsLateWakeUpError(error->error_code, error->request_code))
    return 0;
  return previous ? previous(display, error) : 0;
}
} // namespace

namespace compat {
bool IsLateWakeUpError(int errorCode, int requestCode) {
  return errorCode == BadWindow && requestCode == X_SendEvent;
}

void ForgiveLateWakeUps() {
  const char *driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0)
    return;
  XErrorHandler before = XSetErrorHandler(OnXError);
  if (before != OnXError)
    previous = before;
}
} // namespace compat
