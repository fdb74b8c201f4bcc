// A device context of the platform and the place where raw pictures become native ones.
// The factories are virtual so that a test can stand in an in-memory device.
#pragma once
#include "ZANAPI/GUI/NativeImage.h"
#include "win32/gdi.h"

namespace ZANAPI {
class Graphics;
class RawImage32;
class RawImage8;
class RawImage1;

class DisplayContext : public RefCount {
public:
  explicit DisplayContext(HDC dc = nullptr) : dc_(dc) {}

  HDC GetDC() const { return dc_; }
  // The surface bound to this context (not owned); fonts draw underlines with it.
  Graphics *GetGraphics() const { return graphics_; }
  void SetGraphics(Graphics *graphics) { graphics_ = graphics; }

  // A picture of that size for this device (contents undefined); null on failure.
  virtual SmartPtr<NativeImage> CreateImage(int width, int height);
  virtual SmartPtr<NativeImage> CreateNativeImage(const RawImage32 &image);
  virtual SmartPtr<NativeImage> CreateNativeImage(const RawImage8 &image);
  virtual SmartPtr<NativeImage> CreateNativeImage(const RawImage1 &image);
  virtual SmartPtr<NativeMask> CreateNativeMask(const RawImage1 &mask);
  // A device bitmap from a bitmap file's info header with its colour table (tableEntries
  // entries after the 40 header bytes) and its pixels; null for what the device refuses.
  // The default unpacks it here and converts the result.
  virtual SmartPtr<NativeImage> CreateDeviceBitmap(const uint8_t *info, uint32_t infoLength, uint32_t tableEntries,
                                                   const uint8_t *pixels, uint32_t pixelLength);

private:
  HDC dc_;
  Graphics *graphics_ = nullptr;
};
} // namespace ZANAPI
