#include "gdi_objects.h"

#include <algorithm>
#include <cstring>

namespace compat {
BOOL CopyPixels(HDC destDc, int x, int y, int width, int height, HDC sourceDc, int sourceX, int sourceY,
                const uint32_t *key) {
  BitmapObject *dest = Target(destDc), *source = Target(sourceDc);
  if (!dest || !source || width < 0 || height < 0)
    return FALSE;
  // Clip against the source, then the destination, moving both origins together.
  auto clip = [&](int &origin, int &other, int &extent, int limit) {
    if (origin < 0) {
      other -= origin, extent += origin, origin = 0;
    }
    extent = std::min(extent, limit - origin);
  };
  clip(sourceX, x, width, source->width);
  clip(sourceY, y, height, source->height);
  clip(x, sourceX, width, dest->width);
  clip(y, sourceY, height, dest->height);
  if (width <= 0 || height <= 0)
    return TRUE;
  bool fast = dest->bitsPerPixel == 32 && source->bitsPerPixel == 32 && !key;
  // Overlapping copies within one bitmap go bottom-up when moving down.
  bool backwards = dest == source && y > sourceY;
  for (int i = 0; i < height; ++i) {
    int row = backwards ? height - 1 - i : i;
    if (fast) {
      auto *from = reinterpret_cast<uint32_t *>(source->Row(sourceY + row)) + sourceX;
      auto *to = reinterpret_cast<uint32_t *>(dest->Row(y + row)) + x;
      std::memmove(to, from, size_t(width) * 4);
      continue;
    }
    for (int c = 0; c < width; ++c) {
      uint32_t p = source->Get(sourceX + c, sourceY + row);
      if (!key || p != *key)
        dest->Put(x + c, y + row, p);
    }
  }
  return TRUE;
}
} // namespace compat

using namespace compat;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  if (rop != SRCCOPY)
    return FALSE;
  return CopyPixels(dest, x, y, width, height, source, sourceX, sourceY, nullptr);
}

int FillRect(HDC dc, const RECT *rect, HBRUSH brushHandle) {
  BitmapObject *target = Target(dc);
  GdiObject *object = LiveObject(reinterpret_cast<HGDIOBJ>(brushHandle));
  auto *brush = object && object->kind == GdiObject::Brush ? static_cast<BrushObject *>(object) : nullptr;
  if (!target || !rect || !brush)
    return 0;
  if (!brush->hollow)
    target->Fill(*rect, PixelOf(brush->colour));
  return 1;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  BitmapObject *target = Target(dc);
  if (!target || x < 0 || y < 0 || x >= target->width || y >= target->height)
    return CLR_INVALID;
  return ColourOf(target->Get(x, y));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  BitmapObject *target = Target(dc);
  if (!target || x < 0 || y < 0 || x >= target->width || y >= target->height)
    return CLR_INVALID;
  target->Put(x, y, PixelOf(colour));
  return ColourOf(target->Get(x, y));
}
