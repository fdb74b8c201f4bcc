// Device bitmaps made from and read back as device-independent bits, and 1-bit bitmaps.
#include "backend/gdi_objects.h"

#include <cstring>

namespace compat {
namespace {
const int kLargest = 0x8000;

// The layout of device-independent bits as a header describes them.
struct DibLayout {
  int width = 0, height = 0, bitsPerPixel = 0, stride = 0;
  bool bottomUp = false;
  bool Known() const {
    return (bitsPerPixel == 1 || bitsPerPixel == 8 || bitsPerPixel == 32) && width > 0 && width <= kLargest &&
           height > 0 && height <= kLargest;
  }
  size_t RowOffset(int y) const { return size_t(bottomUp ? height - 1 - y : y) * size_t(stride); }
};

DibLayout LayoutOf(const BITMAPINFOHEADER &h) {
  DibLayout l;
  l.width = h.biWidth;
  l.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  l.bottomUp = h.biHeight > 0;
  l.bitsPerPixel = h.biCompression == BI_RGB ? h.biBitCount : 0;
  l.stride = ((l.width * l.bitsPerPixel + 31) / 32) * 4;
  return l;
}

uint32_t TableColour(const BITMAPINFO *info, DWORD count, int index) {
  if (!info || DWORD(index) >= count)
    return 0;
  const RGBQUAD &q = info->bmiColors[index];
  return uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbGreen) << 8 | q.rgbBlue;
}

// The pixel (x, y) of the bits as 0x00RRGGBB; 1-bit pixels as their bit (0 or 1) when raw.
uint32_t ReadPixel(const DibLayout &l, const uint8_t *bits, const BITMAPINFO *info, int x, int y, bool raw) {
  const uint8_t *row = bits + l.RowOffset(y);
  DWORD count = info && info->bmiHeader.biClrUsed ? info->bmiHeader.biClrUsed : (1u << std::min(l.bitsPerPixel, 8));
  switch (l.bitsPerPixel) {
  case 32:
    return (uint32_t(row[x * 4 + 2]) << 16 | uint32_t(row[x * 4 + 1]) << 8 | row[x * 4]);
  case 8:
    return TableColour(info, count, row[x]);
  default: {
    int bit = (row[x >> 3] >> (7 - (x & 7))) & 1;
    return raw ? uint32_t(bit) : TableColour(info, count, bit);
  }
  }
}

int Luminance(uint32_t p) { return int((p >> 16 & 0xFF) * 30 + (p >> 8 & 0xFF) * 59 + (p & 0xFF) * 11) / 100; }

HBITMAP Register(std::unique_ptr<BitmapObject> bitmap) {
  LiveObjectsInsert(bitmap.get());
  return reinterpret_cast<HBITMAP>(bitmap.release());
}
} // namespace
} // namespace compat

using namespace compat;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void *bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || width <= 0 || height <= 0 || width > kLargest ||
      height > kLargest)
    return nullptr;
  auto bitmap = MakeBitmap(width, height, int(bitsPerPixel));
  if (bits) {
    // The caller's rows are padded to 16 bits.
    int sourceStride = ((width * int(bitsPerPixel) + 15) / 16) * 2;
    int copied = std::min(sourceStride, bitmap->stride);
    for (int y = 0; y < height; ++y)
      std::memcpy(bitmap->Row(y), static_cast<const uint8_t *>(bits) + size_t(y) * size_t(sourceStride),
                  size_t(copied));
  }
  return Register(std::move(bitmap));
}

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER *header, DWORD init, const void *bits, const BITMAPINFO *info,
                       UINT) {
  if (!header)
    return nullptr;
  DibLayout shape = LayoutOf(*header);
  if (!shape.Known())
    return nullptr;
  bool mono = shape.bitsPerPixel == 1;
  auto bitmap = MakeBitmap(shape.width, shape.height, mono ? 1 : 32);
  if ((init & CBM_INIT) && bits && info) {
    DibLayout from = LayoutOf(info->bmiHeader);
    if (!from.Known())
      return nullptr;
    const auto *data = static_cast<const uint8_t *>(bits);
    for (int y = 0; y < std::min(shape.height, from.height); ++y)
      for (int x = 0; x < std::min(shape.width, from.width); ++x) {
        if (mono && from.bitsPerPixel == 1)
          bitmap->SetBit(x, y, ReadPixel(from, data, info, x, y, true) != 0);
        else
          bitmap->Put(x, y, ReadPixel(from, data, info, x, y, false));
      }
  }
  return Register(std::move(bitmap));
}

int GetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, void *bits, BITMAPINFO *info, UINT) {
  auto *bitmap = LiveAs<BitmapObject>(reinterpret_cast<HGDIOBJ>(handle), GdiObject::Bitmap);
  if (!bitmap || !info)
    return 0;
  BITMAPINFOHEADER &h = info->bmiHeader;
  DibLayout to = LayoutOf(h);
  if (!bits) {
    if (h.biBitCount == 0)
      h = {sizeof(BITMAPINFOHEADER), bitmap->width, bitmap->height, 1, WORD(bitmap->bitsPerPixel), BI_RGB, 0, 0, 0, 0, 0};
    to = LayoutOf(h);
    h.biSizeImage = DWORD(to.stride) * DWORD(to.height);
    return 1;
  }
  if ((to.bitsPerPixel != 1 && to.bitsPerPixel != 32) || to.width != bitmap->width || to.height != bitmap->height)
    return 0;
  auto *out = static_cast<uint8_t *>(bits);
  UINT done = 0;
  for (UINT line = start; line < start + lines && int(line) < to.height; ++line, ++done) {
    // Scan line 0 is the first row stored: the bottom one in bottom-up bits.
    int y = to.bottomUp ? to.height - 1 - int(line) : int(line);
    uint8_t *row = out + size_t(line - start) * size_t(to.stride);
    std::memset(row, 0, size_t(to.stride));
    for (int x = 0; x < to.width; ++x) {
      if (to.bitsPerPixel == 32) {
        uint32_t p = bitmap->Get(x, y);
        row[x * 4] = uint8_t(p), row[x * 4 + 1] = uint8_t(p >> 8), row[x * 4 + 2] = uint8_t(p >> 16);
        continue;
      }
      bool on = bitmap->bitsPerPixel == 1 ? bitmap->Bit(x, y) : Luminance(bitmap->Get(x, y)) >= 128;
      if (on)
        row[x >> 3] |= uint8_t(0x80 >> (x & 7));
    }
  }
  if (to.bitsPerPixel == 1) {
    info->bmiColors[0] = {0, 0, 0, 0};
    (&info->bmiColors[0])[1] = {255, 255, 255, 0};
  }
  return int(done);
}
