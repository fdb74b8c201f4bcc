// The paint cycle: each window's update area, the WM_PAINT it brings when the queue has
// nothing else, and BeginPaint / EndPaint with drawing kept inside the area.
#include "backend/gdi_objects.h"
#include "backend/message_queue.h"
#include "backend/window_store.h"
#include "win32/time.h"
#include "win32/user.h"

#include <algorithm>
#include <map>

namespace {
struct Update {
  RECT area{};
  bool erase = false;
  bool delivered = false; // its WM_PAINT was taken; the next one needs a new invalidation
};
std::map<HWND, Update> updates;

bool Empty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Union(const RECT &a, const RECT &b) {
  if (Empty(a))
    return b;
  if (Empty(b))
    return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT Intersection(const RECT &a, const RECT &b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return Empty(r) ? RECT{} : r;
}
} // namespace

namespace compat {
bool TakePaintMessage(MSG *out, HWND filter, UINT low, UINT high, bool remove) {
  if (!(low == 0 && high == 0) && (WM_PAINT < low || WM_PAINT > high))
    return false;
  for (auto it = updates.begin(); it != updates.end();) {
    if (!IsWindow(it->first)) {
      it = updates.erase(it);
      continue;
    }
    Update &u = it->second;
    if (!u.delivered && !Empty(u.area) && (!filter || filter == it->first)) {
      *out = MSG{it->first, WM_PAINT, 0, 0, GetTickCount(), CursorScreenPosition()};
      u.delivered = u.delivered || remove;
      return true;
    }
    ++it;
  }
  return false;
}

void ResetPainting() { updates.clear(); }
} // namespace compat

BOOL InvalidateRect(HWND window, const RECT *rect, BOOL erase) {
  RECT client{};
  if (!GetClientRect(window, &client))
    return FALSE;
  Update &u = updates[window];
  u.area = Union(u.area, Intersection(rect ? *rect : client, client));
  u.erase = u.erase || erase;
  u.delivered = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT *rect, BOOL) {
  auto found = updates.find(window);
  RECT area = found == updates.end() ? RECT{} : found->second.area;
  if (rect)
    *rect = area;
  return Empty(area) ? FALSE : TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT *paint) {
  if (!paint || !compat::FrameBufferOf(window)) // also follows a resize of the window
    return nullptr;
  Update taken = updates[window];
  updates.erase(window);
  *paint = PAINTSTRUCT{};
  paint->hdc = GetDC(window);
  paint->rcPaint = taken.area;
  // The background is erased first when asked; fErase tells that the window must do it.
  if (taken.erase)
    paint->fErase = SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  if (compat::DeviceContext *dc = compat::Dc(paint->hdc)) {
    dc->painting = true;
    dc->paintArea = taken.area;
  }
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT *paint) {
  if (!paint)
    return FALSE;
  // Released while still painting, so only the paint area is shown again.
  const bool released = ReleaseDC(window, paint->hdc) != 0;
  if (compat::DeviceContext *dc = released ? compat::Dc(paint->hdc) : nullptr)
    dc->painting = false;
  return released ? TRUE : FALSE;
}
