#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/DeviceBitmap.h"

namespace ZANAPI {
// The device's own pictures are the GDI layer's (MSConverters.cpp); a bitmap file's pixels
// are unpacked here unless a device does it itself.
SmartPtr<NativeImage> DisplayContext::CreateDeviceBitmap(const uint8_t *info, uint32_t infoLength,
                                                         uint32_t tableEntries, const uint8_t *pixels,
                                                         uint32_t pixelLength) {
  SmartPtr<RawImage32> image = UnpackDeviceBitmap(info, infoLength, tableEntries, pixels, pixelLength);
  return image ? CreateNativeImage(*image) : nullptr;
}
} // namespace ZANAPI
