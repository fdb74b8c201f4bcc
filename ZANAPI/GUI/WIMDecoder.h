// The toolkit's own picture format: "WIM", 32 bits a pixel, an alpha flag, width, height,
// then the pixels as blue, green, red, alpha, rows top to bottom.
#pragma once
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/GUI/ImageDecoder.h"

namespace ZANAPI {
class WIMDecoder : public ImageDecoder {
public:
  SmartPtr<RawImage> DecodeRaw() override;
  using ImageDecoder::DecodeRaw;
};

// The WIM form of a RawImage32; null for any other kind of raw image.
SmartPtr<ByteBuffer> WriteWIMImage(SmartPtr<RawImage> image);
} // namespace ZANAPI
