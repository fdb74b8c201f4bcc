// Copies of device-independent bitmaps into a window's screen, and window painting. Each
// window's screen is a pixel array of its client size behind an SDL streaming texture;
// copies change the array and mark it, and the marked screens are presented once at
// the next pump of the message queue.
#include "backend/window_store.h"
#include "win32/dib.h"
#include "win32/handles.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace {
struct Screen {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool pending = false;
  int presents = 0;
  SDL_Renderer *renderer = nullptr;
  SDL_Texture *texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
};

std::map<HWND, Screen> screens;
const uintptr_t kDcBase = 0xDC10000;

HWND WindowOfDC(HDC dc) {
  uintptr_t v = reinterpret_cast<uintptr_t>(dc);
  if (v < kDcBase || (v & 0xF) != 0)
    return nullptr;
  HWND window = reinterpret_cast<HWND>(v - kDcBase);
  return IsWindow(window) ? window : nullptr;
}

void ReleaseTexture(Screen &s) {
  if (s.texture)
    SDL_DestroyTexture(s.texture);
  if (s.renderer)
    SDL_DestroyRenderer(s.renderer);
  s.texture = nullptr;
  s.renderer = nullptr;
}

// The screen at the window's current client size (contents kept where they still fit).
Screen &ScreenOf(HWND window) {
  Screen &s = screens[window];
  RECT client{};
  GetClientRect(window, &client);
  int w = std::max(0L, static_cast<long>(client.right)), h = std::max(0L, static_cast<long>(client.bottom));
  if (w != s.width || h != s.height) {
    std::vector<uint32_t> resized(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < std::min(h, s.height); ++y)
      std::memcpy(&resized[static_cast<size_t>(y) * w], &s.pixels[static_cast<size_t>(y) * s.width],
                  sizeof(uint32_t) * std::min(w, s.width));
    s.pixels.swap(resized);
    s.width = w;
    s.height = h;
  }
  return s;
}

void Present(HWND window, Screen &s) {
  s.pending = false;
  ++s.presents;
  SDL_Window *sdl = compat::SdlWindowOf(window);
  if (!sdl || s.width == 0 || s.height == 0)
    return;
  if (!s.renderer)
    s.renderer = SDL_CreateRenderer(sdl, -1, 0);
  if (!s.renderer)
    return;
  if (!s.texture || s.textureWidth != s.width || s.textureHeight != s.height) {
    if (s.texture)
      SDL_DestroyTexture(s.texture);
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
    s.textureWidth = s.width;
    s.textureHeight = s.height;
    SDL_RenderSetLogicalSize(s.renderer, s.width, s.height);
  }
  if (!s.texture)
    return;
  SDL_UpdateTexture(s.texture, nullptr, s.pixels.data(), s.width * 4);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
}

RECT Bounding(const RECT &a, const RECT &b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
} // namespace

namespace compat {
HDC WindowDC(HWND window) {
  if (!IsWindow(window))
    return nullptr;
  return reinterpret_cast<HDC>(reinterpret_cast<uintptr_t>(window) + kDcBase);
}

void DropScreenOf(HWND window) {
  auto it = screens.find(window);
  if (it == screens.end())
    return;
  ReleaseTexture(it->second);
  screens.erase(it);
}

void DropAllScreens() {
  for (auto &[window, s] : screens)
    ReleaseTexture(s);
  screens.clear();
}

void PresentPendingScreens() {
  for (auto &[window, s] : screens)
    if (s.pending && IsWindow(window))
      Present(window, s);
}

HWND WindowNeedingPaint() {
  for (HWND h : TopLevelWindows())
    if (WindowRecord *w = FindWindowRecord(h); w && w->visible && w->updatePending)
      return h;
  return nullptr;
}

ScreenPixels ReadWindowPixels(HWND window) {
  ScreenPixels out;
  if (!IsWindow(window))
    return out;
  Screen &s = ScreenOf(window);
  out.width = s.width;
  out.height = s.height;
  out.pixels = s.pixels;
  return out;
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
  Screen &s = ScreenOf(window);
  const auto *source = static_cast<const uint8_t *>(bits);
  int rowsSet = 0;
  for (long i = 0; i < static_cast<long>(height); ++i) {
    long destY = yDest + i;
    // Rows counted from the bitmap's bottom for bottom-up bitmaps, from its top otherwise.
    long scan = bottomUp ? ySrc + static_cast<long>(height) - 1 - i : ySrc + i;
    if (destY < 0 || destY >= s.height || scan < 0 || scan >= dibHeight || scan < static_cast<long>(startScan) ||
        scan >= static_cast<long>(startScan + lines))
      continue;
    const auto *row = reinterpret_cast<const uint32_t *>(source + static_cast<size_t>(scan - startScan) * stride);
    for (long x = 0; x < static_cast<long>(width); ++x) {
      long sx = xSrc + x, dx = xDest + x;
      if (sx >= 0 && sx < h.biWidth && dx >= 0 && dx < s.width)
        s.pixels[static_cast<size_t>(destY) * s.width + dx] = row[sx];
    }
    ++rowsSet;
  }
  s.pending = true;
  return rowsSet > 0 ? rowsSet : static_cast<int>(height);
}

BOOL GdiFlush() {
  compat::PresentPendingScreens();
  return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT *rect, BOOL erase) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w)
    return FALSE;
  RECT client{};
  GetClientRect(window, &client);
  RECT r = rect ? *rect : client;
  w->update = w->updatePending ? Bounding(w->update, r) : r;
  w->updatePending = true;
  w->updateErase = w->updateErase || erase;
  return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT *paint) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w || !paint)
    return nullptr;
  std::memset(paint, 0, sizeof *paint);
  paint->hdc = compat::WindowDC(window);
  paint->rcPaint = w->updatePending ? w->update : RECT{0, 0, 0, 0};
  bool erase = w->updateErase;
  w->updatePending = w->updateErase = false;
  if (erase)
    paint->fErase = SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT *) { return TRUE; }
