/*
 * Turns pixel buffers in memory into native pictures that a display context can draw. Drawing goes
 * through GetNative, which asks the context for a native copy and, for images with transparency,
 * fills a one-bit mask row by row to go with it. The StartRow methods keep a cursor or row end in
 * the image itself, so an image can be walked one row at a time, not by two loops at once.
 */
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/DisplayContext.h"

namespace ZANAPI {
namespace {
// Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
int Aligned4(int bytes) { return (bytes + 3) & ~3; }
} // namespace

void RawImage::Draw(DisplayContext *dc, int x, int y, int sourceX, int sourceY, int width, int height) {
  if (SmartPtr<NativeImage> native = GetNative(dc))
    native->Draw(dc, x, y, sourceX, sourceY, width, height);
}

// ---- RawImage1 ----
RawImage1::RawImage1(uint16_t width, uint16_t height)
    : RawImage(OneBit, width, height), stride_(Aligned4((width + 7) / 8)), pixels_(size_t(stride_) * height) {}

// The leftmost pixel is the top bit: x = 10 falls in byte 1 with the mask 0x80 >> 2 = 0x20.
void RawImage1::SetBit(int x, int y, bool on) {
  uint8_t &byte = pixels_[size_t(y) * stride_ + x / 8];
  uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  byte = on ? byte | bit : byte & ~bit;
}

void RawImage1::StartRow(int y) {
  cursor_ = pixels_.data() + size_t(y) * stride_;
  rowEnd_ = cursor_ + GetFullBytes();
  bitMask_ = 0x80;
}

void RawImage1::WriteBit(bool on) {
  *cursor_ = static_cast<uint8_t>(on ? *cursor_ | bitMask_ : *cursor_ & ~bitMask_);
  bitMask_ >>= 1;
  // After eight pixels the mask has shifted down to 0 and the cursor moves on. Row padding is not
  // skipped, so each row needs its own StartRow: a row of 10 pixels uses 2 of its 4 bytes.
  if (!bitMask_) {
    ++cursor_;
    bitMask_ = 0x80;
  }
}

SmartPtr<NativeImage> RawImage1::GetNative(DisplayContext *dc) { return dc ? dc->CreateNativeImage(*this) : nullptr; }

// ---- RawImage32 ----
RawImage32::RawImage32(uint16_t width, uint16_t height)
    : RawImage(ThirtyTwoBit, width, height), pixels_(size_t(width) * height) {}

uint32_t *RawImage32::StartRow(int y) {
  uint32_t *row = pixels_.data() + size_t(y) * GetWidth();
  rowEnd_ = row + GetWidth();
  return row;
}

// Changes this image's own pixels when it is marked transparent: the colour under clear pixels is
// lost.
SmartPtr<NativeImage> RawImage32::GetNative(DisplayContext *dc) {
  if (!dc)
    return nullptr;
  SmartPtr<RawImage1> mask;
  if (transparent_) {
    // Transparent pixels turn black before the native copy is made: the masked drawing
    // ORs the picture over what lies behind it.
    mask = new RawImage1(GetWidth(), GetHeight());
    for (int y = 0; y < GetHeight(); ++y) {
      uint32_t *p = StartRow(y);
      mask->StartRow(y);
      for (; p != rowEnd_; ++p) {
        // True when the alpha byte is zero: 0x00FFFFFF is clear, 0x01000000 is not.
        bool clear = *p <= 0x00FFFFFF;
        mask->WriteBit(clear);
        if (clear)
          *p = 0;
      }
    }
  }
  SmartPtr<NativeImage> native = dc->CreateNativeImage(*this);
  if (native && mask)
    native->SetMask(dc->CreateNativeMask(*mask).Get());
  return native;
}

// ---- RawImage8 ----
RawImage8::RawImage8(uint16_t width, uint16_t height, Palette *palette)
    : RawImage(EightBit, width, height), stride_(Aligned4(width)), pixels_(size_t(stride_) * height),
      palette_(palette) {}

uint8_t *RawImage8::StartRow(int y) {
  uint8_t *row = pixels_.data() + size_t(y) * stride_;
  rowEnd_ = row + GetWidth();
  return row;
}

SmartPtr<NativeImage> RawImage8::GetNative(DisplayContext *dc) {
  if (!dc)
    return nullptr;
  SmartPtr<NativeImage> native = dc->CreateNativeImage(*this);
  if (native && transparentIndex_ != -1) {
    SmartPtr<RawImage1> mask = new RawImage1(GetWidth(), GetHeight());
    for (int y = 0; y < GetHeight(); ++y) {
      mask->StartRow(y);
      for (const uint8_t *p = StartRow(y); p != rowEnd_; ++p)
        mask->WriteBit(*p == transparentIndex_);
    }
    native->SetMask(dc->CreateNativeMask(*mask).Get());
  }
  return native;
}
} // namespace ZANAPI
