#include "backend/gdi_objects.h"

#include <algorithm>
#include <cstring>

namespace compat {
namespace {
// How a source pixel meets the destination's.
enum class Combine { Copy, And, Or };

const struct {
  DWORD rop;
  Combine combine;
} kRops[] = {{SRCCOPY, Combine::Copy}, {SRCAND, Combine::And}, {SRCPAINT, Combine::Or}};

uint32_t Combined(Combine how, uint32_t dest, uint32_t source) {
  return how == Combine::And ? dest & source : how == Combine::Or ? dest | source : source;
}

// A 1-bit source takes the destination's text colour for 0 and its background for 1;
// into a 1-bit destination, source pixels of the source's background colour become 1.
struct Converter {
  uint32_t zero = 0, one = 0xFFFFFF, sourceBack = 0xFFFFFF;
  bool monoSource = false, monoDest = false;
  uint32_t operator()(BitmapObject *source, int x, int y) const {
    if (monoSource && !monoDest)
      return source->Bit(x, y) ? one : zero;
    uint32_t p = source->Get(x, y);
    if (monoDest && !monoSource)
      return p == sourceBack ? 0xFFFFFF : 0;
    return p;
  }
};

BOOL Transfer(HDC destDc, int x, int y, int width, int height, HDC sourceDc, int sourceX, int sourceY,
              const uint32_t *key, Combine how) {
  BitmapObject *dest = Target(destDc), *source = Target(sourceDc);
  if (!dest || !source || width < 0 || height < 0)
    return FALSE;
  DcState &destState = Dc(destDc)->state;
  Converter convert{PixelOf(destState.textColour), PixelOf(destState.backColour),
                    PixelOf(Dc(sourceDc)->state.backColour), source->bitsPerPixel == 1, dest->bitsPerPixel == 1};
  RECT bounds = DrawBounds(Dc(destDc));
  // Clip against the source, then the destination, moving both origins together.
  auto clip = [&](int &origin, int &other, int &extent, int limit) {
    if (origin < 0) {
      other -= origin, extent += origin, origin = 0;
    }
    extent = std::min(extent, limit - origin);
  };
  clip(sourceX, x, width, source->width);
  clip(sourceY, y, height, source->height);
  // Then against the destination's bounds (its bitmap less the clip).
  auto clipDest = [&](int &origin, int &other, int &extent, int low, int high) {
    if (origin < low) {
      other += low - origin, extent -= low - origin, origin = low;
    }
    extent = std::min(extent, high - origin);
  };
  clipDest(x, sourceX, width, bounds.left, bounds.right);
  clipDest(y, sourceY, height, bounds.top, bounds.bottom);
  if (width <= 0 || height <= 0)
    return TRUE;
  bool fast = dest->bitsPerPixel == 32 && source->bitsPerPixel == 32 && !key && how == Combine::Copy;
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
      uint32_t p = convert(source, sourceX + c, sourceY + row);
      if (!key || p != *key)
        dest->Put(x + c, y + row, Combined(how, dest->Get(x + c, y + row), p));
    }
  }
  return TRUE;
}
} // namespace

BOOL CopyPixels(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                const uint32_t *key) {
  return Transfer(dest, x, y, width, height, source, sourceX, sourceY, key, Combine::Copy);
}
} // namespace compat

using namespace compat;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  for (const auto &r : kRops)
    if (r.rop == rop)
      return Transfer(dest, x, y, width, height, source, sourceX, sourceY, nullptr, r.combine);
  return FALSE;
}

int FillRect(HDC dc, const RECT *rect, HBRUSH brushHandle) {
  BitmapObject *target = Target(dc);
  GdiObject *object = LiveObject(reinterpret_cast<HGDIOBJ>(brushHandle));
  auto *brush = object && object->kind == GdiObject::Brush ? static_cast<BrushObject *>(object) : nullptr;
  if (!target || !rect || !brush)
    return 0;
  RECT bounds = DrawBounds(Dc(dc));
  RECT r{std::max(rect->left, bounds.left), std::max(rect->top, bounds.top), std::min(rect->right, bounds.right),
         std::min(rect->bottom, bounds.bottom)};
  if (!brush->hollow && r.left < r.right && r.top < r.bottom)
    target->Fill(r, PixelOf(brush->colour));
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
  RECT bounds = DrawBounds(Dc(dc));
  if (!target || x < bounds.left || y < bounds.top || x >= bounds.right || y >= bounds.bottom)
    return CLR_INVALID;
  target->Put(x, y, PixelOf(colour));
  return ColourOf(target->Get(x, y));
}
