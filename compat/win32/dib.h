// Device-independent bitmaps copied to a window, and the window's device context. A
// window's client area is its GDI frame buffer (32-bit B, G, R, x pixels); copies land in
// it and it is shown once per pump of the message queue (or at GdiFlush), not once per copy.
#pragma once
#include "win32/gdi.h"
#include "win32/user.h" // window painting
#include <cstdint>
#include <vector>

// The source rectangle's (xSrc, ySrc) is its lower-left corner for a bottom-up bitmap;
// `bits` holds `lines` rows from row `startScan` on. Only 32 bits a pixel, BI_RGB.
// Gives the number of rows set, 0 on failure (GetLastError tells why).
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT lines, const void *bits, const BITMAPINFO *info, UINT colorUse);
BOOL GdiFlush(); // presents what was copied to windows

namespace compat {
// A window's own device context, over its frame buffer (GetDC gives contexts over the same pixels).
HDC WindowDC(HWND window);
// What a window's client area shows: rows top-down, pixels B, G, R, x.
struct ScreenPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
ScreenPixels ReadWindowPixels(HWND window);
int PresentCount(HWND window); // presents since the window was opened
// What the last present showed: the rectangles changed since the one before, or the
// whole client area.
std::vector<RECT> LastPresentedArea(HWND window);
// The window's frame-buffer pixels lent to draw in place: rows top-down, `width` * 4 bytes
// apart, when its client area is width x height; null otherwise. Lent pixels stay valid
// until given back, also once the window has changed size or gone (they are then no
// longer what it shows). A copy from them to where they lie copies nothing.
uint8_t *LendWindowPixels(HWND window, int width, int height);
void GiveBackWindowPixels(uint8_t *pixels); // null and pixels not lent are ignored
} // namespace compat
