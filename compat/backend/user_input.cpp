// Capture, the pointer's position and the window under it, client and screen
// coordinates, and double clicks for classes that ask for them.
#include "backend/message_queue.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/input.h"
#include "win32/system.h"
#include "win32/time.h"
#include "win32/user.h"

#include <SDL.h>

#include <cstdlib>

namespace {
HWND capture = nullptr;

struct LastPress {
  HWND window = nullptr;
  int button = -1;
  DWORD time = 0;
  POINT at{};
} lastPress;

bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

POINT Origin(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  return w ? POINT{w->rect.left, w->rect.top} : POINT{0, 0};
}
} // namespace

namespace compat {
UINT PressMessage(HWND window, int button, POINT screen, UINT downMessage) {
  DWORD now = GetTickCount();
  WindowRecord *w = FindWindowRecord(window);
  bool near = std::abs(screen.x - lastPress.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
              std::abs(screen.y - lastPress.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  bool second = lastPress.window == window && lastPress.button == button && now - lastPress.time <= GetDoubleClickTime();
  if (w && (w->classStyle & CS_DBLCLKS) && second && near) {
    lastPress = LastPress{}; // a third press starts again
    return downMessage + 2;  // WM_xBUTTONDBLCLK follows WM_xBUTTONDOWN and WM_xBUTTONUP
  }
  lastPress = {window, button, now, screen};
  return downMessage;
}
} // namespace compat

HWND SetCapture(HWND window) {
  HWND previous = GetCapture();
  if (!IsWindow(window))
    return previous;
  capture = window;
  if (SDL_WasInit(SDL_INIT_VIDEO))
    SDL_CaptureMouse(SDL_TRUE);
  return previous;
}

BOOL ReleaseCapture() {
  capture = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO))
    SDL_CaptureMouse(SDL_FALSE);
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  compat::SetCursorScreenPosition({x, y});
  if (SDL_WasInit(SDL_INIT_VIDEO) && !compat::IsHeadless())
    SDL_WarpMouseGlobal(x, y);
  return TRUE;
}

HWND GetCapture() { return IsWindow(capture) ? capture : nullptr; }

BOOL GetCursorPos(POINT *point) {
  if (!point)
    return FALSE;
  *point = compat::CursorScreenPosition();
  // On a real display the pointer may have left every window without a word to them; over
  // one of them its moves keep the place current (SDL's global place is only as fresh as the
  // server's raw motion events, which a server may not send).
  if (SDL_WasInit(SDL_INIT_VIDEO) && !compat::IsHeadless() && !SDL_GetMouseFocus()) {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    *point = {x, y};
  }
  return TRUE;
}

// Owned windows (boxes, dialogs) lie above their owner, whichever of them is active.
HWND WindowFromPoint(POINT point) {
  auto hit = [point](HWND h) {
    compat::WindowRecord *w = compat::FindWindowRecord(h);
    return w && w->visible && !(w->style & WS_CHILD) && Contains(w->rect, point);
  };
  HWND found = nullptr;
  HWND front = GetForegroundWindow();
  if (front && hit(front))
    found = front;
  std::vector<HWND> windows = compat::TopLevelWindows();
  for (auto it = windows.rbegin(); it != windows.rend() && !found; ++it)
    if (hit(*it))
      found = *it;
  std::vector<HWND> owned = compat::OwnedWindows();
  for (bool raised = found != nullptr; raised;) {
    raised = false;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
      if (GetParent(*it) == found && hit(*it)) {
        found = *it;
        raised = true;
        break;
      }
  }
  return found;
}

BOOL ScreenToClient(HWND window, POINT *point) {
  if (!IsWindow(window) || !point)
    return FALSE;
  POINT origin = Origin(window);
  point->x -= origin.x, point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND window, POINT *point) {
  if (!IsWindow(window) || !point)
    return FALSE;
  POINT origin = Origin(window);
  point->x += origin.x, point->y += origin.y;
  return TRUE;
}
