// Windows bitmap files. The raw path reads 8- and 24-bit uncompressed pictures itself; the
// native path hands the whole bitmap to the display context, which takes every bit count
// and compression the platform does.
#pragma once
#include "ZANAPI/GUI/ImageDecoder.h"

namespace ZANAPI {
class BMPDecoder : public ImageDecoder {
public:
  SmartPtr<NativeImage> DecodeNative(DisplayContext *dc) override;
  SmartPtr<RawImage> DecodeRaw() override;
  using ImageDecoder::DecodeNative;
  using ImageDecoder::DecodeRaw;
};
} // namespace ZANAPI
