/*
 * Wraps GDI bitmaps, masks and icons as toolkit images. An MSNativeImage owns a bitmap and a
 * memory context, and Select and Deselect move the bitmap in and out of that context: it has to be
 * in for drawing and copying, and out for reading its bits or deleting it. Images can be drawn
 * with a mask, duplicated, turned into icons or read out as 32-bit pixels, and an icon can be
 * turned back into an image.
 */
#include "ZANAPI/GUI/MSNativeImage.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/MSGraphics.h"
#include "ZANAPI/GUI/RawImage.h"
#include "win32/user.h"

namespace ZANAPI {
namespace {
SIZE BitmapSize(HBITMAP bitmap) {
  // A null handle or a failed query gives a size of 0 by 0.
  BITMAP b{};
  if (!bitmap || !GetObjectW(bitmap, sizeof b, &b))
    return {0, 0};
  return {b.bmWidth, b.bmHeight};
}

// A header with room for a two-colour table.
struct MonoInfo {
  // BITMAPINFO itself has room for one colour only, while GetDIBits writes two for a one-bit
  // picture.
  BITMAPINFOHEADER header;
  RGBQUAD colours[2];
};

BITMAPINFOHEADER TopDownHeader(int width, int height, WORD bits) {
  // The negative height asks for rows from the top down; a positive one would give the picture
  // upside down.
  return {sizeof(BITMAPINFOHEADER), width, -height, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
}

HBITMAP CopyOf(HDC source, int width, int height) {
  HBITMAP copy = CreateCompatibleBitmap(source, width, height);
  HDC into = CreateCompatibleDC(source);
  HGDIOBJ previous = SelectObject(into, copy);
  BitBlt(into, 0, 0, width, height, source, 0, 0, SRCCOPY);
  // The copy has to leave the temporary context before it is handed out, since a bitmap can be
  // selected into only one context at a time.
  SelectObject(into, previous);
  DeleteDC(into);
  return copy;
}
} // namespace

MSNativeMask::~MSNativeMask() { DeleteObject(bitmap_); }

MSNativeIcon::~MSNativeIcon() {
  if (icon_)
    DestroyIcon(icon_);
}

SmartPtr<MSNativeImage> MSNativeIcon::GetNativeImage() {
  ICONINFO info{};
  if (!icon_ || !GetIconInfo(icon_, &info))
    return nullptr;
  // GetIconInfo creates new bitmaps that the caller must delete. Without a colour bitmap there is
  // no picture to wrap, so the mask is deleted here; otherwise both pass to the new image and mask
  // objects.
  if (!info.hbmColor) {
    DeleteObject(info.hbmMask);
    return nullptr;
  }
  return new MSNativeImage(GetDisplayContext(), info.hbmColor, new MSNativeMask(GetDisplayContext(), info.hbmMask));
}

MSNativeImage::MSNativeImage(DisplayContext *dc, HBITMAP bitmap, NativeMask *mask)
    : NativeImage(uint16_t(BitmapSize(bitmap).cx), uint16_t(BitmapSize(bitmap).cy), nullptr, mask), bitmap_(bitmap) {
  memory_ = CreateCompatibleDC(dc ? dc->GetDC() : nullptr);
  SetDisplayContext(new DisplayContext(memory_));
  Select();
}

MSNativeImage::MSNativeImage(DisplayContext *dc, int width, int height)
    : MSNativeImage(dc, CreateCompatibleBitmap(dc ? dc->GetDC() : nullptr, width, height), nullptr) {}

MSNativeImage::~MSNativeImage() {
  // The graphics object goes first because it draws into memory_. Then the bitmap leaves the
  // context, as GDI will not delete it while it is selected.
  DeleteGraphics();
  Deselect();
  DeleteDC(memory_);
  DeleteObject(bitmap_);
}

void MSNativeImage::Select() {
  if (selected_ || !bitmap_)
    return;
  previous_ = SelectObject(memory_, bitmap_);
  // SelectObject returns null when it fails; selected_ then stays 0, Deselect does nothing, and
  // the next Select tries again.
  selected_ = previous_ ? 1 : 0;
}

void MSNativeImage::Deselect() {
  if (!selected_)
    return;
  SelectObject(memory_, previous_);
  selected_ = 0;
}

void MSNativeImage::Draw(DisplayContext *target, int x, int y, int sourceX, int sourceY, int width, int height) {
  if (!target)
    return;
  Select();
  HDC dest = target->GetDC();
  auto *mask = static_cast<MSNativeMask *>(GetMask());
  if (!mask) {
    BitBlt(dest, x, y, width, height, memory_, sourceX, sourceY, SRCCOPY);
    return;
  }
  // The mask clears the opaque pixels (AND), then the picture goes into them (OR); its
  // transparent pixels are black and leave the background alone.
  HDC maskDc = CreateCompatibleDC(dest);
  HGDIOBJ previous = SelectObject(maskDc, mask->GetBitmap());
  // When a monochrome bitmap is copied to a colour context, 0 bits take the text colour and 1 bits
  // the background colour. Opaque pixels thus become black and clear the target, and transparent
  // ones become white and keep it. The target's own colours are put back afterwards.
  COLORREF text = SetTextColor(dest, RGB(0, 0, 0)), back = SetBkColor(dest, RGB(255, 255, 255));
  BitBlt(dest, x, y, width, height, maskDc, sourceX, sourceY, SRCAND);
  BitBlt(dest, x, y, width, height, memory_, sourceX, sourceY, SRCPAINT);
  SetTextColor(dest, text);
  SetBkColor(dest, back);
  SelectObject(maskDc, previous);
  DeleteDC(maskDc);
}

SmartPtr<Image> MSNativeImage::Duplicate() {
  Select();
  HBITMAP copy = CopyOf(memory_, GetWidth(), GetHeight());
  // Only the picture is copied; the duplicate is given the same mask object.
  return copy ? new MSNativeImage(GetDisplayContext(), copy, GetMask()) : nullptr;
}

Graphics *MSNativeImage::CreateGraphics() { return new MSGraphics; }

SmartPtr<NativeIcon> MSNativeImage::CreateIcon() {
  auto *mask = static_cast<MSNativeMask *>(GetMask());
  ICONINFO info{TRUE, 0, 0, mask ? mask->GetBitmap() : nullptr, bitmap_};
  return new MSNativeIcon(GetDisplayContext(), CreateIconIndirect(&info));
}

SmartPtr<RawImage32> MSNativeImage::GetRawImage() {
  int width = GetWidth(), height = GetHeight();
  SmartPtr<RawImage32> raw = new RawImage32(uint16_t(width), uint16_t(height));
  // GetDIBits requires that the bitmap is not selected into a context, so it is taken out here and
  // put back at the end.
  Deselect();
  BITMAPINFO info{TopDownHeader(width, height, 32), {}};
  GetDIBits(memory_, bitmap_, 0, UINT(height), raw->GetPixels(), &info, DIB_RGB_COLORS);
  if (auto *mask = static_cast<MSNativeMask *>(GetMask())) {
    raw->SetTransparent(true);
    RawImage1 bits{uint16_t(width), uint16_t(height)};
    MonoInfo mono{TopDownHeader(width, height, 1), {}};
    GetDIBits(memory_, mask->GetBitmap(), 0, UINT(height), bits.GetPixels(), reinterpret_cast<BITMAPINFO *>(&mono),
              DIB_RGB_COLORS);
    // A 0 bit in the mask means opaque, so that pixel gets full alpha: 0x00102030 becomes
    // 0xFF102030. Pixels with a 1 bit stay as they were read.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (!bits.GetBit(x, y))
          raw->SetPixel(x, y, raw->GetPixel(x, y) | 0xFF000000u);
  }
  Select();
  return raw;
}
} // namespace ZANAPI
