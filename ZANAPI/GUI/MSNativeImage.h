// Native pictures of the GDI layer: a device bitmap selected on demand into a memory
// context of its own, its monochrome mask (bit 1 = transparent) and icons made from them.
#pragma once
#include "ZANAPI/GUI/NativeImage.h"
#include "win32/gdi.h"

namespace ZANAPI {
class MSNativeMask : public NativeMask {
public:
  MSNativeMask(DisplayContext *dc, HBITMAP bitmap) : NativeMask(dc), bitmap_(bitmap) {}
  ~MSNativeMask() override;
  HBITMAP GetBitmap() const { return bitmap_; }

private:
  HBITMAP bitmap_;
};

class MSNativeImage : public NativeImage {
public:
  // Takes the bitmap; holds the mask.
  MSNativeImage(DisplayContext *dc, HBITMAP bitmap, NativeMask *mask);
  // A new device bitmap of that size (contents undefined).
  MSNativeImage(DisplayContext *dc, int width, int height);
  ~MSNativeImage() override;

  void Draw(DisplayContext *target, int x, int y, int sourceX, int sourceY, int width, int height) override;
  using Image::Draw;
  SmartPtr<Image> Duplicate() override;
  Graphics *CreateGraphics() override;
  SmartPtr<NativeIcon> CreateIcon() override;
  SmartPtr<RawImage32> GetRawImage() override;

  HBITMAP GetBitmap() const { return bitmap_; }

private:
  void Select();
  void Deselect();

  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint8_t selected_ = 0;
};

class MSNativeIcon : public NativeIcon {
public:
  MSNativeIcon(DisplayContext *dc, HICON icon) : NativeIcon(dc), icon_(icon) {}
  ~MSNativeIcon() override;
  HICON GetIcon() const { return icon_; }
  // The icon's pictures as an image with its mask; null when the icon gives none.
  SmartPtr<MSNativeImage> GetNativeImage();

private:
  HICON icon_;
};
} // namespace ZANAPI
