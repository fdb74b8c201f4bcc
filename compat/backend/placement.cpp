// Window placement, the work area and showing the cursor (capture, conversion and cursors: user_*.cpp).
#include "backend/window_store.h"
#include "backend/sdl_host.h"
#include "wince/screen.h"
#include "win32/dib.h"
#include "win32/process.h"
#include "win32/system.h"

#include <SDL.h>

namespace {
int cursorCount = 0; // ShowCursor's display counter

// The window procedure may destroy the window during any of these messages. The handle and
// rectangle are therefore copied first, and IsWindow is asked before each later step.
void SendSize(compat::WindowRecord &w, WPARAM kind) {
  HWND h = w.handle;
  RECT r = w.rect;
  SendMessageA(h, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
  if (IsWindow(h))
    SendMessageA(h, WM_SIZE, kind, MAKELPARAM(r.right - r.left, r.bottom - r.top));
  if (IsWindow(h))
    InvalidateRect(h, nullptr, TRUE);
}
} // namespace

namespace compat {
void ApplyShowCommand(WindowRecord &w, int command) {
  switch (command) {
  case SW_MAXIMIZE:
    if (w.maximized)
      return;
    if (!w.minimized)
      w.restoreRect = w.rect;
    w.maximized = true;
    w.minimized = false;
    // The rectangle is updated before SendSize, which reports the new size from it.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &w.rect, 0);
    if (w.sdl)
      SDL_MaximizeWindow(w.sdl);
    SendSize(w, SIZE_MAXIMIZED);
    break;
  case SW_MINIMIZE:
    if (w.minimized)
      return;
    // The rectangle and the maximized flag are left alone, so a later restore knows what to go
    // back to.
    w.minimized = true;
    if (w.sdl)
      SDL_MinimizeWindow(w.sdl);
    SendMessageA(w.handle, WM_SIZE, SIZE_MINIMIZED, 0);
    break;
  case SW_RESTORE:
  case SW_SHOWNORMAL:
    if (!w.minimized && !w.maximized)
      return;
    if (w.sdl)
      SDL_RestoreWindow(w.sdl);
    // A window minimized while maximized returns to maximized first; a second restore brings back
    // restoreRect.
    if (w.minimized && w.maximized) {
      w.minimized = false;
      SendSize(w, SIZE_MAXIMIZED);
      return;
    }
    w.minimized = false;
    if (w.maximized) {
      w.maximized = false;
      w.rect = w.restoreRect;
    }
    SendSize(w, SIZE_RESTORED);
    break;
  default:
    break;
  }
}

void TakeHostResize(HWND window, int width, int height) {
  WindowRecord *w = FindWindowRecord(window);
  // The handheld's host window shows the whole screen, scaled, and a full-screen window is
  // scaled to the display: their host sizes are not the program's.
  if (window == HandheldMainWindow() || (w && w->scaledToHost))
    return;
  // A size equal to the stored one sends nothing, so a host event that merely repeats a known size
  // does not reach the program.
  if (!w || (w->rect.right - w->rect.left == width && w->rect.bottom - w->rect.top == height))
    return;
  w->rect.right = w->rect.left + width;
  w->rect.bottom = w->rect.top + height;
  SendSize(*w, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
}
} // namespace compat

BOOL SystemParametersInfoA(UINT action, UINT, LPVOID out, UINT) {
  if (action != SPI_GETWORKAREA || !out)
    return FALSE;
  compat::Desktop d = compat::GetDesktop();
  RECT area{0, 0, d.width, d.height};
  SDL_Rect usable;
  // Without a usable display the whole desktop is the work area. SDL gives a width and height,
  // RECT wants edges: y 25 and height 1055 make bottom 1080.
  if (!compat::IsHeadless() && compat::EnsureSdlVideo() && SDL_GetDisplayUsableBounds(0, &usable) == 0)
    area = {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  *static_cast<RECT *>(out) = area;
  return TRUE;
}

BOOL IsIconic(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  return w && w->minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  return w && w->maximized ? TRUE : FALSE;
}

// Calls nest: two hides take the counter from 0 to -2, and two shows are needed before the cursor
// is visible again. The counter also moves while SDL video is not running.
int ShowCursor(BOOL show) {
  cursorCount += show ? 1 : -1;
  if (SDL_WasInit(SDL_INIT_VIDEO))
    SDL_ShowCursor(cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return cursorCount;
}
