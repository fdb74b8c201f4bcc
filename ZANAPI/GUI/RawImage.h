// Pixel buffers in memory that decoders fill and filters change: 32-bit 0xAARRGGBB,
// 8-bit indices into a palette, and 1-bit masks (bit 1 = transparent).
#pragma once
#include "ZANAPI/GUI/Image.h"
#include "ZANAPI/GUI/NativeImage.h"
#include "ZANAPI/GUI/Palette.h"

#include <vector>

namespace ZANAPI {
class RawImage : public Image {
public:
  enum Kind : uint32_t { OneBit = 0, EightBit = 1, ThirtyTwoBit = 2 };

  RawImage(Kind kind, uint16_t width, uint16_t height) : Image(width, height), kind_(kind) {}
  Kind GetKind() const { return kind_; }

  // A native picture for the context, with a mask when the image has transparency.
  virtual SmartPtr<NativeImage> GetNative(DisplayContext *dc) = 0;
  // Converts on every call.
  void Draw(DisplayContext *dc, int x, int y, int sourceX, int sourceY, int width, int height) override;
  using Image::Draw;

private:
  Kind kind_;
};

class RawImage1 : public RawImage {
public:
  RawImage1(uint16_t width, uint16_t height);

  int GetFullBytes() const { return GetWidth() / 8; }
  int GetRemainingBits() const { return GetWidth() % 8; }
  int GetBytesPerRow() const { return GetFullBytes() + (GetRemainingBits() ? 1 : 0); }
  int GetStride() const { return stride_; }
  // The bit of the row's last pixel in its last byte (256 when the row ends on a byte).
  int GetEndMask() const { return 1 << (8 - GetRemainingBits()); }

  bool GetBit(int x, int y) const { return (pixels_[size_t(y) * stride_ + x / 8] & (0x80 >> (x % 8))) != 0; }
  void SetBit(int x, int y, bool on);
  // The bit cursor: StartRow, then one WriteBit per pixel from the left.
  void StartRow(int y);
  void WriteBit(bool on);
  uint8_t *GetPixels() { return pixels_.data(); }
  const uint8_t *GetPixels() const { return pixels_.data(); }

  SmartPtr<NativeImage> GetNative(DisplayContext *dc) override;

private:
  int stride_;
  std::vector<uint8_t> pixels_;
  uint8_t *cursor_ = nullptr;
  uint8_t *rowEnd_ = nullptr;
  int bitMask_ = 0x80;
};

class RawImage32 : public RawImage {
public:
  RawImage32(uint16_t width, uint16_t height);

  uint32_t GetPixel(int x, int y) const { return pixels_[size_t(y) * GetWidth() + x]; }
  void SetPixel(int x, int y, uint32_t pixel) { pixels_[size_t(y) * GetWidth() + x] = pixel; }
  // First pixel of row y; RowEnd is one past its last.
  uint32_t *StartRow(int y);
  uint32_t *RowEnd() const { return rowEnd_; }
  uint32_t *GetPixels() { return pixels_.data(); }
  const uint32_t *GetPixels() const { return pixels_.data(); }

  bool IsTransparent() const { return transparent_ != 0; }
  void SetTransparent(bool on) { transparent_ = on ? 1 : 0; }

  SmartPtr<NativeImage> GetNative(DisplayContext *dc) override;

private:
  std::vector<uint32_t> pixels_;
  uint32_t *rowEnd_ = nullptr;
  uint8_t transparent_ = 0;
};

class RawImage8 : public RawImage {
public:
  RawImage8(uint16_t width, uint16_t height, Palette *palette);

  int GetStride() const { return stride_; }
  int GetPadding() const { return stride_ - GetWidth(); }
  uint8_t GetPixel(int x, int y) const { return pixels_[size_t(y) * stride_ + x]; }
  void SetPixel(int x, int y, uint8_t index) { pixels_[size_t(y) * stride_ + x] = index; }
  uint8_t *StartRow(int y);
  uint8_t *RowEnd() const { return rowEnd_; }
  uint8_t *GetPixels() { return pixels_.data(); }
  const uint8_t *GetPixels() const { return pixels_.data(); }

  Palette *GetPalette() const { return palette_.Get(); }
  int32_t GetTransparentIndex() const { return transparentIndex_; }
  void SetTransparentIndex(int32_t index) { transparentIndex_ = index; }

  SmartPtr<NativeImage> GetNative(DisplayContext *dc) override;

private:
  int stride_;
  std::vector<uint8_t> pixels_;
  uint8_t *rowEnd_ = nullptr;
  SmartPtr<Palette> palette_;
  int32_t transparentIndex_ = -1;
};
} // namespace ZANAPI
