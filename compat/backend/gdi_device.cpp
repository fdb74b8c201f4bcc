// Contexts of the screen and its capabilities: a 32-bit true-colour device without a palette.
#include "gdi_objects.h"

namespace {
const int kScreenWidth = 640, kScreenHeight = 480;

HDC DesktopDC() {
  static HDC dc = compat::CreateFixedDC(compat::MakeBitmap(kScreenWidth, kScreenHeight).release(), nullptr);
  return dc;
}
} // namespace

HDC GetDC(HWND window) { return window ? nullptr : DesktopDC(); }
int ReleaseDC(HWND, HDC dc) { return dc == DesktopDC() ? 1 : 0; }

int GetDeviceCaps(HDC dc, int index) {
  compat::BitmapObject *target = compat::Target(dc);
  if (!target)
    return 0;
  static const struct {
    int index, value;
  } fixed[] = {{BITSPIXEL, 32}, {PLANES, 1}, {NUMCOLORS, -1}, {RASTERCAPS, 0},
               {LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {SIZEPALETTE, 0}};
  if (index == HORZRES)
    return target->width;
  if (index == VERTRES)
    return target->height;
  for (const auto &f : fixed)
    if (f.index == index)
      return f.value;
  return 0;
}
