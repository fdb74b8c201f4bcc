// The GDI side of raw pictures: device bitmaps made from their pixels, and the back
// buffers and pictures of a device.
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/MSNativeImage.h"
#include "ZANAPI/GUI/RawImage.h"

namespace ZANAPI {
namespace {
// A header with room for a full colour table.
struct PaletteInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

// The negative height tells GDI that the first row of pixels is the top one; a positive height
// would turn the picture upside down.
BITMAPINFOHEADER TopDown(int width, int height, WORD bits, DWORD coloursUsed = 0) {
  return {sizeof(BITMAPINFOHEADER), width, -height, 1, bits, BI_RGB, 0, 0, 0, coloursUsed, 0};
}

// RGBQUAD holds blue, green, red in that order, so 0xFF8000 becomes blue 0x00, green 0x80, red
// 0xFF.
RGBQUAD Quad(uint32_t colour) { return {BYTE(colour), BYTE(colour >> 8), BYTE(colour >> 16), 0}; }

HBITMAP FromBits(HDC dc, const PaletteInfo &info, const void *bits) {
  // The cast works because PaletteInfo has the layout of BITMAPINFO, a header followed directly by
  // its colours.
  return CreateDIBitmap(dc, &info.header, CBM_INIT, bits, reinterpret_cast<const BITMAPINFO *>(&info), DIB_RGB_COLORS);
}

// Clear bits become black and set bits white, for pictures and masks alike.
HBITMAP MonoBitmap(HDC dc, const RawImage1 &image) {
  PaletteInfo info{TopDown(image.GetWidth(), image.GetHeight(), 1, 2), {Quad(0x000000), Quad(0xFFFFFF)}};
  return FromBits(dc, info, image.GetPixels());
}

// A failed GDI call gives a null handle, which becomes a null picture.
SmartPtr<NativeImage> Wrap(DisplayContext *dc, HBITMAP bitmap) {
  return bitmap ? new MSNativeImage(dc, bitmap, nullptr) : nullptr;
}
} // namespace

SmartPtr<NativeImage> DisplayContext::CreateImage(int width, int height) {
  // Sizes outside 1 to 65535 give null before GDI is asked.
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
    return nullptr;
  return Wrap(this, CreateCompatibleBitmap(GetDC(), width, height));
}

SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage32 &image) {
  PaletteInfo info{TopDown(image.GetWidth(), image.GetHeight(), 32), {}};
  return Wrap(this, FromBits(GetDC(), info, image.GetPixels()));
}

SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage8 &image) {
  const Palette *palette = image.GetPalette();
  // The table holds 256 entries, so a longer palette is cut. Without a palette the count is 0,
  // which GDI reads as a full table for 8-bit pixels, here all black.
  int count = palette ? std::min(palette->GetCount(), 256) : 0;
  PaletteInfo info{TopDown(image.GetWidth(), image.GetHeight(), 8, DWORD(count)), {}};
  for (int i = 0; i < count; ++i)
    info.colours[i] = Quad((*palette)[i]);
  // Transparent pixels must be black for the masked drawing.
  if (image.GetTransparentIndex() >= 0 && image.GetTransparentIndex() < count)
    info.colours[image.GetTransparentIndex()] = Quad(0);
  return Wrap(this, FromBits(GetDC(), info, image.GetPixels()));
}

SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage1 &image) {
  return Wrap(this, MonoBitmap(GetDC(), image));
}

SmartPtr<NativeMask> DisplayContext::CreateNativeMask(const RawImage1 &mask) {
  HBITMAP bitmap = MonoBitmap(GetDC(), mask);
  return bitmap ? new MSNativeMask(this, bitmap) : nullptr;
}
} // namespace ZANAPI
