// A free-standing 32-bit picture with its own memory, rows top-down (the small picture
// of the screen kept with a saved game).
#pragma once
#include "common/Object.h"
#include "win32/types.h"

class FrameBuffer;

class Bitmap : public Object {
public:
  Bitmap(int width, int height); // width or height 0: empty
  ~Bitmap() override;

  virtual uint8_t GetPixelByte(int x, int y) const;
  virtual int GetTransparentIndex() const { return 0; }
  virtual int GetPaletteSize() const { return 0; }
  virtual void DrawRows(FrameBuffer *fb, int destX, int destY, int sourceX, int sourceY, int width, int height,
                        int fbPitch, int bitmapPitch) const;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetPitch() const { return pitch_; }
  int GetBytesPerPixel() const { return bytesPerPixel_; }
  uint8_t *GetBits() const { return bits_; }

  // Copies the source part into the frame buffer, both clipped in step; no blending.
  void Draw(FrameBuffer *fb, const RECT &dest, const RECT &source) const;
  void FillRect(int left, int top, int right, int bottom, uint32_t color); // half-open
  void CopyScaledTo(Bitmap *to, double xScale, double yScale) const;
  void Resize(int width, int height);
  // Windows RLE8 into bytes, rows bottom-up from `destination` (the bottom row) by `stride`.
  static void DecodeRle8(int stride, uint8_t *destination, const uint8_t *source, const uint8_t *sourceEnd);
  // Rows of B, G, R into frame-buffer pixels; the destination moves back by rowStep pixels after each row.
  static void ExpandRgb24(int width, int height, int rowStep, uint32_t *destination, const uint8_t *source);

private:
  uint32_t colorTable_[256] = {};
  uint8_t *bits_ = nullptr;
  int width_ = 0, height_ = 0, pitch_ = 0, bytesPerPixel_ = 4;
};
