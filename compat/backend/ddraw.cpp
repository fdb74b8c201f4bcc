// DirectDraw's exclusive full-screen mode on SDL's full-screen window.
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/ddraw.h"

#include <SDL.h>

namespace {
bool fullScreenAvailable = true;

class DirectDraw final : public IDirectDraw {
public:
  HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
    if (flags == DDSCL_NORMAL) {
      Leave();
      return DD_OK;
    }
    if ((flags & (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) != (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN))
      return DDERR_GENERIC;
    compat::WindowRecord *w = compat::FindWindowRecord(window);
    if (!fullScreenAvailable || compat::IsHeadless() || !w)
      return DDERR_NOEXCLUSIVEMODE;
    // A window not shown yet takes the display when it shows (its host window is made then).
    if (!w->sdl)
      w->takeDisplayOnShow = true;
    else if (!compat::TakeDisplay(*w))
      return DDERR_NOEXCLUSIVEMODE;
    window_ = window;
    w->scaledToHost = true;
    return DD_OK;
  }
  // The desktop keeps its mode; the window's picture is scaled to it, keeping its shape.
  HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel) override {
    if (!window_ || width == 0 || height == 0 || (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
      return DDERR_INVALIDMODE;
    return DD_OK;
  }
  HRESULT RestoreDisplayMode() override { return DD_OK; }
  ULONG Release() override {
    Leave();
    delete this;
    return 0;
  }

private:
  // The window comes back at its own size, where it was.
  void Leave() {
    compat::WindowRecord *w = compat::FindWindowRecord(window_);
    if (SDL_Window *sdl = compat::SdlWindowOf(window_)) {
      SDL_SetWindowFullscreen(sdl, 0);
      if (w) {
        SDL_SetWindowBordered(sdl, (w->style & WS_CAPTION) == WS_CAPTION ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowSize(sdl, int(w->rect.right - w->rect.left), int(w->rect.bottom - w->rect.top));
        SDL_SetWindowPosition(sdl, int(w->rect.left), int(w->rect.top));
      }
    }
    if (w)
      w->scaledToHost = w->takeDisplayOnShow = false;
    window_ = nullptr;
  }
  HWND window_ = nullptr;
};
} // namespace

HRESULT DirectDrawCreate(void *, LPDIRECTDRAW *out, void *) {
  if (!out)
    return DDERR_GENERIC;
  *out = nullptr;
  if (!fullScreenAvailable || compat::IsHeadless())
    return DDERR_GENERIC;
  *out = new DirectDraw;
  return DD_OK;
}

namespace compat {
// The window covers the display itself first, so full screen holds without a window
// manager to carry it out.
bool TakeDisplay(WindowRecord &w) {
  SDL_Window *sdl = w.sdl;
  if (!sdl)
    return false;
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl), &display) == 0) {
    SDL_SetWindowBordered(sdl, SDL_FALSE);
    SDL_SetWindowPosition(sdl, display.x, display.y);
    SDL_SetWindowSize(sdl, display.w, display.h);
  }
  if (SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    return false;
  SDL_RaiseWindow(sdl);
  return true;
}

void SetFullScreenAvailable(bool available) { fullScreenAvailable = available; }
} // namespace compat
