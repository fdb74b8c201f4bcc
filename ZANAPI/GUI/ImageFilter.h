// Filters turn a raw image into another; the transparent filter makes one colour clear.
#pragma once
#include "ZANAPI/GUI/RawImage.h"

namespace ZANAPI {
class ImageFilter : public RefCount {
public:
  virtual SmartPtr<RawImage> Filter(RawImage *image) { return image; }
};

class TransparentImageFilter : public ImageFilter {
public:
  enum Corner : int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

  explicit TransparentImageFilter(uint32_t colour) : colour_(colour) {}
  explicit TransparentImageFilter(Corner corner) : corner_(corner), useCorner_(1) {}

  // Changes the image it is given and returns it.
  SmartPtr<RawImage> Filter(RawImage *image) override;

private:
  uint32_t colour_ = 0;
  int32_t corner_ = TopLeft;
  uint8_t useCorner_ = 0;
};
} // namespace ZANAPI
