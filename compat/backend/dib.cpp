// Copies of device-independent bitmaps into a window's screen. Each window's screen is
// its GDI frame buffer; copies change the pixels and note the changed rectangles, and the
// changed screens are presented once at the next pump of the message queue, only what
// changed.
#include "backend/gdi_objects.h"
#include "backend/movie_host.h"
#include "backend/window_store.h"
#include "win32/dib.h"
#include "win32/handles.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {
constexpr size_t kMostRectangles = 64; // beyond, one rectangle around them all

struct Screen {
  HDC dc = nullptr; // the window's own context over its frame buffer
  bool pending = false, whole = false;
  std::vector<RECT> changed, lastShown;
  int presents = 0;
  void Add(const RECT &r) {
    if (r.right <= r.left || r.bottom <= r.top)
      return;
    pending = true;
    if (whole)
      return;
    for (const RECT &c : changed)
      if (r.left >= c.left && r.top >= c.top && r.right <= c.right && r.bottom <= c.bottom)
        return;
    if (changed.size() < kMostRectangles) {
      changed.push_back(r);
      return;
    }
    RECT &all = changed.front();
    for (const RECT &c : changed)
      all = {std::min(all.left, c.left), std::min(all.top, c.top), std::max(all.right, c.right),
             std::max(all.bottom, c.bottom)};
    all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
           std::max(all.bottom, r.bottom)};
    changed.erase(changed.begin() + 1, changed.end());
  }
};

std::map<HWND, Screen> screens;

HWND WindowOfDC(HDC dc) {
  compat::DeviceContext *context = compat::Dc(dc);
  if (!context || !context->fixedBitmap || !IsWindow(context->window))
    return nullptr;
  return context->window;
}

// The window's frame buffer at its current client size (contents kept where they still fit).
compat::BitmapObject &PixelsOf(HWND window) { return *compat::FrameBufferOf(window); }

void Present(HWND window, Screen &s) {
  ++s.presents;
  // A window shown before the hook came, or shown again by the host (exposed), goes out
  // through the hook, so a composing screen shows it with the rest and never alone.
  if (compat::PresentThroughHook(window)) {
    s.pending = s.whole = false;
    s.changed.clear();
    return;
  }
  const compat::BitmapObject &frame = PixelsOf(window);
  s.lastShown.clear();
  if (s.whole)
    s.lastShown.push_back({0, 0, frame.width, frame.height});
  for (const RECT &r : s.whole ? std::vector<RECT>{} : s.changed) {
    RECT in{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, LONG(frame.width)),
            std::min(r.bottom, LONG(frame.height))};
    if (in.right > in.left && in.bottom > in.top)
      s.lastShown.push_back(in);
  }
  compat::PresentDesktopWindow(window, s.lastShown, false);
  s.pending = s.whole = false;
  s.changed.clear();
}

} // namespace

namespace compat {
HDC WindowDC(HWND window) {
  if (!IsWindow(window))
    return nullptr;
  if (HDC own = OwnDcOf(window))
    return own;
  Screen &s = screens[window];
  if (!s.dc)
    s.dc = CreateFixedDC(FrameBufferOf(window), window);
  return s.dc;
}

void MarkScreenPending(HWND window) {
  if (IsWindow(window)) {
    Screen &s = screens[window];
    s.pending = s.whole = true;
    s.changed.clear();
  }
}

void MarkScreenChanged(HWND window, const RECT &changed) {
  if (IsWindow(window))
    screens[window].Add(changed);
}

void DropScreenOf(HWND window) {
  auto it = screens.find(window);
  if (it != screens.end()) {
    if (it->second.dc)
      DeleteDC(it->second.dc);
    screens.erase(it);
  }
}

void DropAllScreens() {
  while (!screens.empty())
    DropScreenOf(screens.begin()->first);
}

void PresentPendingScreens() {
  ShowMovieFrames(); // a playing movie's new frame goes out with the rest
  for (auto &[window, s] : screens)
    if (s.pending && IsWindow(window))
      Present(window, s);
}

ScreenPixels ReadWindowPixels(HWND window) {
  ScreenPixels out;
  if (!IsWindow(window))
    return out;
  BitmapObject &p = PixelsOf(window);
  out.width = p.width;
  out.height = p.height;
  out.pixels.resize(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * p.width], p.Row(y), sizeof(uint32_t) * p.width);
  return out;
}

std::vector<RECT> LastPresentedArea(HWND window) {
  auto it = screens.find(window);
  return it == screens.end() ? std::vector<RECT>{} : it->second.lastShown;
}

int PresentCount(HWND window) {
  auto it = screens.find(window);
  return it == screens.end() ? 0 : it->second.presents;
}
} // namespace compat

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void *bits, const BITMAPINFO *info, UINT) {
  HWND window = WindowOfDC(dc);
  if (!window) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!bits || !info || info->bmiHeader.biBitCount != 32 || info->bmiHeader.biCompression != BI_RGB ||
      info->bmiHeader.biWidth <= 0 || info->bmiHeader.biHeight == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const BITMAPINFOHEADER &h = info->bmiHeader;
  const bool bottomUp = h.biHeight > 0;
  const long dibHeight = bottomUp ? h.biHeight : -static_cast<long>(h.biHeight);
  const size_t stride = static_cast<size_t>(h.biWidth) * 4;
  compat::BitmapObject &p = PixelsOf(window);
  const auto *source = static_cast<const uint8_t *>(bits);
  // The window's own pixels lent out and drawn in place, copied onto themselves: nothing to
  // copy, only the rectangle to note.
  if (!bottomUp && !p.bottomUp && source == p.Bits() && h.biWidth == p.width && dibHeight == p.height &&
      startScan == 0 && lines >= static_cast<UINT>(dibHeight) && xSrc == xDest && ySrc == yDest) {
    const RECT inside{std::max(0, xDest), std::max(0, yDest), std::min<LONG>(p.width, LONG(xDest) + LONG(width)),
                      std::min<LONG>(p.height, LONG(yDest) + LONG(height))};
    compat::MarkScreenChanged(window, inside); // an empty one is not noted
    return inside.bottom > inside.top ? static_cast<int>(inside.bottom - inside.top) : static_cast<int>(height);
  }
  int rowsSet = 0;
  RECT changed{p.width, p.height, 0, 0};
  for (long i = 0; i < static_cast<long>(height); ++i) {
    long destY = yDest + i;
    // Rows counted from the bitmap's bottom for bottom-up bitmaps, from its top otherwise.
    long scan = bottomUp ? ySrc + static_cast<long>(height) - 1 - i : ySrc + i;
    if (destY < 0 || destY >= p.height || scan < 0 || scan >= dibHeight || scan < static_cast<long>(startScan) ||
        scan >= static_cast<long>(startScan + lines))
      continue;
    const auto *row = reinterpret_cast<const uint32_t *>(source + static_cast<size_t>(scan - startScan) * stride);
    // The part of the row inside both the bitmap and the screen, copied in one go.
    long first = std::max({0L, -static_cast<long>(xSrc), -static_cast<long>(xDest)});
    long last = std::min({static_cast<long>(width), static_cast<long>(h.biWidth) - xSrc, static_cast<long>(p.width) - xDest});
    if (last > first) {
      uint32_t *to = reinterpret_cast<uint32_t *>(p.Row(static_cast<int>(destY))) + xDest + first;
      const uint32_t *from = row + xSrc + first;
      if (to != from) // lent pixels drawn in place are there already
        std::memmove(to, from, sizeof(uint32_t) * static_cast<size_t>(last - first));
      changed = {std::min(changed.left, LONG(xDest + first)), std::min(changed.top, LONG(destY)),
                 std::max(changed.right, LONG(xDest + last)), std::max(changed.bottom, LONG(destY + 1))};
    }
    ++rowsSet;
  }
  compat::MarkScreenChanged(window, changed);
  return rowsSet > 0 ? rowsSet : static_cast<int>(height);
}

BOOL GdiFlush() {
  compat::PresentPendingScreens();
  return TRUE;
}
