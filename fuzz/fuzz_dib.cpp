// Device-independent bitmaps from the fuzzer: the handheld tiles program's checked "DIB"
// resources, and the updater toolkit's unpacking of a bitmap's info header, table and
// pixels (the first two bytes split the rest into the three).
#include "Palmtiles/pictures/DibPicture.h"
#include "ZANAPI/GUI/DeviceBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (std::optional<tiles::DibPicture> picture = tiles::DibPicture::Parse({bytes, size})) {
    volatile uint32_t sum = 0;
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x)
        sum = sum + picture->PixelAt(x, y) + picture->ColourAt(x, y).red;
  }
  if (size < 2)
    return 0;
  size_t infoLength = std::min<size_t>(bytes[0] * 4u, size - 2);
  const uint8_t *info = bytes + 2, *pixels = info + infoLength;
  uint32_t entries = bytes[1];
  ZANAPI::SmartPtr<ZANAPI::RawImage32> image = ZANAPI::UnpackDeviceBitmap(
      info, static_cast<uint32_t>(infoLength), entries, pixels, static_cast<uint32_t>(size - 2 - infoLength));
  if (image) {
    volatile uint32_t sum = 0;
    for (int y = 0; y < image->GetHeight(); ++y)
      sum = sum + image->GetPixel(image->GetWidth() - 1, y);
  }
  return 0;
}
