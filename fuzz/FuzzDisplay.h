// An in-memory display for the image fuzz targets: native pictures are pixel arrays, and
// every conversion reads each pixel, so indices past a palette would show up.
#pragma once
#include "ZANAPI/FileReader.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/ImageDecoder.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/RawImage.h"

#include <vector>

namespace fuzz {
using namespace ZANAPI;

// Keeps a decoder's output in memory. DecodeBothWays gives a decoder the input twice, first for a
// raw image and then with a Context, whose Create overloads return a Picture holding one 32-bit
// value per pixel. The 32-bit and 8-bit conversions copy row by row, while a 1-bit image gives
// only a Picture of its size.
class Picture : public NativeImage {
public:
  // Multiplied as size_t, because 65535 by 65535 is 4294836225 pixels, more than an int holds.
  Picture(int width, int height) : NativeImage(uint16_t(width), uint16_t(height)), pixels(size_t(width) * height) {}
  Graphics *CreateGraphics() override { return new Graphics; }
  void Draw(DisplayContext *, int, int, int, int, int, int) override {}
  std::vector<uint32_t> pixels;
};

class Context : public DisplayContext {
public:
  SmartPtr<NativeImage> CreateImage(int width, int height) override { return new Picture(width, height); }
  SmartPtr<NativeImage> CreateNativeImage(const RawImage32 &raw) override {
    auto *p = new Picture(raw.GetWidth(), raw.GetHeight());
    for (int y = 0; y < raw.GetHeight(); ++y)
      for (int x = 0; x < raw.GetWidth(); ++x)
        p->pixels[size_t(y) * raw.GetWidth() + x] = raw.GetPixel(x, y);
    return p;
  }
  SmartPtr<NativeImage> CreateNativeImage(const RawImage8 &raw) override {
    auto *p = new Picture(raw.GetWidth(), raw.GetHeight());
    Palette *palette = raw.GetPalette();
    for (int y = 0; y < raw.GetHeight(); ++y)
      for (int x = 0; x < raw.GetWidth(); ++x) {
        int index = raw.GetPixel(x, y);
        // With no palette, or an index at or past its count, the pixel becomes 0: index 200 in a
        // 16-colour palette is never looked up.
        p->pixels[size_t(y) * raw.GetWidth() + x] = palette && index < palette->GetCount() ? (*palette)[index] : 0;
      }
    return p;
  }
  SmartPtr<NativeImage> CreateNativeImage(const RawImage1 &raw) override {
    return new Picture(raw.GetWidth(), raw.GetHeight());
  }
  SmartPtr<NativeMask> CreateNativeMask(const RawImage1 &) override { return new NativeMask(this); }
};
// The fuzzer's bytes through the decoder's raw path and its native path.
inline void DecodeBothWays(ImageDecoder &decoder, const uint8_t *bytes, size_t size) {
  // One context serves every input of the run.
  static SmartPtr<Context> dc = new Context;
  FileReader reader;
  reader.Open(bytes, static_cast<uint32_t>(size));
  decoder.DecodeRaw(reader);
  // Opened again so that the native path starts at the first byte, wherever the raw path stopped
  // reading.
  reader.Open(bytes, static_cast<uint32_t>(size));
  decoder.DecodeNative(reader, dc.Get());
}
} // namespace fuzz
