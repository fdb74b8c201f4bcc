/*
 * Makes one colour of a raw image clear, in place; the colour is either given or read from a
 * corner pixel. Eight-bit images get a transparent palette index, 32-bit images get new alpha
 * values, and one-bit images come back unchanged.
 */
#include "ZANAPI/GUI/ImageFilter.h"

namespace ZANAPI {
namespace {
void CornerPoint(int corner, int width, int height, int &x, int &y) {
  x = (corner == 1 || corner == 3) ? width - 1 : 0;
  y = (corner == 2 || corner == 3) ? height - 1 : 0;
}

void ClearColour(RawImage32 &image, uint32_t colour) {
  image.SetTransparent(true);
  // The comparison covers all 32 bits, top byte included. A match becomes 0; another pixel becomes
  // opaque, as 0x00102030 turns into 0xFF102030.
  for (int y = 0; y < image.GetHeight(); ++y)
    for (uint32_t *p = image.StartRow(y); p != image.RowEnd(); ++p)
      *p = *p == colour ? 0 : *p | 0xFF000000u;
}

void ClearPaletteColour(RawImage8 &image, uint32_t colour) {
  Palette *palette = image.GetPalette();
  if (!palette)
    return;
  // Only the first matching entry becomes transparent; without a match the image stays as it is.
  for (int32_t i = 0; i < palette->GetCount(); ++i)
    if ((*palette)[i] == colour) {
      image.SetTransparentIndex(i);
      return;
    }
}
} // namespace

SmartPtr<RawImage> TransparentImageFilter::Filter(RawImage *image) {
  if (!image || image->GetKind() == RawImage::OneBit)
    return image;
  uint32_t colour = colour_;
  if (useCorner_) {
    if (image->GetWidth() == 0 || image->GetHeight() == 0)
      return image;
    int x, y;
    CornerPoint(corner_, image->GetWidth(), image->GetHeight(), x, y);
    if (image->GetKind() == RawImage::EightBit) {
      auto *eight = static_cast<RawImage8 *>(image);
      eight->SetTransparentIndex(eight->GetPixel(x, y));
      return image;
    }
    colour = static_cast<RawImage32 *>(image)->GetPixel(x, y);
  }
  if (image->GetKind() == RawImage::EightBit)
    ClearPaletteColour(*static_cast<RawImage8 *>(image), colour);
  else
    ClearColour(*static_cast<RawImage32 *>(image), colour);
  return image;
}
} // namespace ZANAPI
