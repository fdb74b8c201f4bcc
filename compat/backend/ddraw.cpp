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
    SDL_Window *sdl = compat::SdlWindowOf(window);
    if (!fullScreenAvailable || compat::IsHeadless() || !sdl ||
        SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      return DDERR_NOEXCLUSIVEMODE;
    window_ = window;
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
  void Leave() {
    if (SDL_Window *sdl = compat::SdlWindowOf(window_))
      SDL_SetWindowFullscreen(sdl, 0);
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
void SetFullScreenAvailable(bool available) { fullScreenAvailable = available; }
} // namespace compat
