#include "DisplayContext.h"
#include "DeviceBitmap.h"

namespace ZANAPI {
// The device's own pictures come with the GDI drawing layer.
SmartPtr<NativeImage> DisplayContext::CreateImage(int, int) { return nullptr; }
SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage32 &) { return nullptr; }
SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage8 &) { return nullptr; }
SmartPtr<NativeImage> DisplayContext::CreateNativeImage(const RawImage1 &) { return nullptr; }
SmartPtr<NativeMask> DisplayContext::CreateNativeMask(const RawImage1 &) { return nullptr; }

SmartPtr<NativeImage> DisplayContext::CreateDeviceBitmap(const uint8_t *info, uint32_t infoLength,
                                                         uint32_t tableEntries, const uint8_t *pixels,
                                                         uint32_t pixelLength) {
  SmartPtr<RawImage32> image = UnpackDeviceBitmap(info, infoLength, tableEntries, pixels, pixelLength);
  return image ? CreateNativeImage(*image) : nullptr;
}
} // namespace ZANAPI
