#include "backend/sdl_host.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

// Two kinds of X error are the program's ordinary life, not faults, and must not reach
// Xlib's default handler, which ends the program:
// - The windowing library wakes a waiting main thread from other threads by sending an
//   event to one of the program's windows over a connection of its own. That connection's
//   requests are not ordered with the main connection's, so a window destroyed meanwhile (a
//   box that has just closed) makes the server refuse the send. A wake-up for a window that
//   is gone is moot.
// - Another client may destroy one of the program's windows. Every later request on it is
//   refused; the window is noted as gone, and the event pump tells its owner (a box is
//   closed, the program is told to end), so the program ends through its own quit path.
namespace {
XErrorHandler previous = nullptr;

struct HostWindow {
  unsigned long xid;
  HWND window;
  bool gone, told;
};
std::mutex hostLock; // the handler runs on whichever thread's connection was refused
std::vector<HostWindow> hostWindows;

// Set with a window marked gone: the event pump's look at the list is one load otherwise.
std::atomic<bool> anyGone{false};

bool NoteGone(unsigned long xid) {
  std::lock_guard<std::mutex> hold(hostLock);
  for (HostWindow &h : hostWindows)
    if (h.xid == xid) {
      h.gone = true;
      anyGone.store(true, std::memory_order_release);
      return true;
    }
  return false;
}

int OnXError(Display *display, XErrorEvent *error) {
  if (compat::IsLateWakeUpError(error->error_code, error->request_code))
    return 0;
  if (compat::IsGoneWindowError(error->error_code) && NoteGone(error->resourceid))
    return 0;
  return previous ? previous(display, error) : 0;
}

bool OnX11() {
  const char *driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "x11") == 0;
}
} // namespace

namespace compat {
bool IsLateWakeUpError(int errorCode, int requestCode) {
  return errorCode == BadWindow && requestCode == X_SendEvent;
}

bool IsGoneWindowError(int errorCode) { return errorCode == BadWindow || errorCode == BadDrawable; }

void ForgiveLateWakeUps() {
  if (!OnX11())
    return;
  XErrorHandler before = XSetErrorHandler(OnXError);
  if (before != OnXError)
    previous = before;
}

void NoteHostWindow(HWND window, SDL_Window *sdl) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl || !OnX11() || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  const unsigned long xid = info.info.x11.window;
  std::lock_guard<std::mutex> hold(hostLock);
  std::erase_if(hostWindows, [xid](const HostWindow &h) { return h.xid == xid; }); // an id used again
  hostWindows.push_back({xid, window, false, false});
}

// A window that is gone stays known: the refusal of its own destruction arrives later.
void ForgetHostWindow(HWND window) {
  std::lock_guard<std::mutex> hold(hostLock);
  std::erase_if(hostWindows, [window](const HostWindow &h) { return h.window == window && !h.gone; });
  for (HostWindow &h : hostWindows)
    if (h.window == window)
      h.window = nullptr, h.told = true;
}

std::vector<HWND> TakeWindowsGoneOnHost() {
  std::vector<HWND> out;
  if (!anyGone.exchange(false, std::memory_order_acq_rel))
    return out;
  std::lock_guard<std::mutex> hold(hostLock);
  for (HostWindow &h : hostWindows)
    if (h.gone && !h.told) {
      h.told = true;
      out.push_back(h.window);
    }
  return out;
}
} // namespace compat
