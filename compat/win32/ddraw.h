// DirectDraw, only for taking the display full screen. Behind it SDL's full-screen
// window; without a display (headless) or when tests say so, it fails as DirectDraw does
// where exclusive mode cannot be had.
#pragma once
#include "win32/types.h"

#define DD_OK 0
#define DDERR_GENERIC ((HRESULT)0x80004005)
#define DDERR_NOEXCLUSIVEMODE ((HRESULT)0x887600E1)
#define DDERR_INVALIDMODE ((HRESULT)0x88760078)
#define DDSCL_FULLSCREEN 0x00000001u
#define DDSCL_NORMAL 0x00000008u
#define DDSCL_EXCLUSIVE 0x00000010u

struct IDirectDraw {
  virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
  virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel) = 0;
  virtual HRESULT RestoreDisplayMode() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IDirectDraw() = default;
};
typedef IDirectDraw *LPDIRECTDRAW;

// The default driver when guid is null.
HRESULT DirectDrawCreate(void *guid, LPDIRECTDRAW *out, void *outer);

namespace compat {
// Tests: false makes exclusive mode fail even with a display.
void SetFullScreenAvailable(bool available);
} // namespace compat
