/*
 * Keeps a 32-bit picture in one calloc block and copies, scales, fills and resizes it by plain
 * pixel access. Resize is the one place that allocates or replaces the block, and the constructor
 * goes through it too; an empty picture has null bits and zero sizes. The two static decoders
 * don't touch a bitmap at all: they write to memory the caller supplies.
 */
#include "platform/Bitmap.h"
#include "platform/FrameBuffer.h"
#include "platform/cliprect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
uint32_t PixelAt(const uint8_t *bits, int pitch, int x, int y) {
  return reinterpret_cast<const uint32_t *>(bits + static_cast<size_t>(y) * pitch)[x];
}
} // namespace

Bitmap::Bitmap(int width, int height) { Resize(width, height); }

Bitmap::~Bitmap() { std::free(bits_); }

uint8_t Bitmap::GetPixelByte(int x, int y) const { return bits_[static_cast<size_t>(y) * pitch_ + x]; }

void Bitmap::DrawRows(FrameBuffer *fb, int destX, int destY, int sourceX, int sourceY, int width, int height, int,
                      int bitmapPitch) const {
  // Nothing is clipped here; Draw does that first. Asking the frame buffer for each row's address
  // works for either row order, so its pitch isn't needed.
  const uint8_t *in = bits_ + static_cast<size_t>(sourceY) * bitmapPitch + sourceX * 4;
  for (int row = 0; row < height; ++row, in += bitmapPitch)
    std::memcpy(fb->GetRow(destY + row) + destX * 4, in, static_cast<size_t>(width) * 4);
}

void Bitmap::Draw(FrameBuffer *fb, const RECT &dest, const RECT &source) const {
  if (!bits_ || !fb)
    return;
  RECT d = dest, s = source;
  if (!ClipBlitRects(d, {0, 0, fb->GetWidth(), fb->GetHeight()}, s, {0, 0, width_, height_}))
    return;
  // A destination smaller than the source takes only what fits.
  int width = std::min(s.right - s.left, d.right - d.left), height = std::min(s.bottom - s.top, d.bottom - d.top);
  if (width > 0 && height > 0)
    DrawRows(fb, d.left, d.top, s.left, s.top, width, height, fb->GetPitch(), pitch_);
}

void Bitmap::FillRect(int left, int top, int right, int bottom, uint32_t color) {
  RECT r = IntersectRects({left, top, right, bottom}, {0, 0, width_, height_});
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      reinterpret_cast<uint32_t *>(bits_ + static_cast<size_t>(y) * pitch_)[x] = PixelFromColorRef(color);
}

void Bitmap::CopyScaledTo(Bitmap *to, double xScale, double yScale) const {
  if (!to || !to->bits_ || !bits_)
    return;
  for (int y = 0; y < to->height_ * yScale; ++y)
    for (int x = 0; x < to->width_ * xScale; ++x) {
      // The scale shrinks the area written, not the target: at 0.5 a target 100 wide gets columns
      // 0 to 49, read from source columns 0 to 98. The test below skips pixels outside either
      // picture.
      int sx = static_cast<int>(x / xScale), sy = static_cast<int>(y / yScale);
      if (sx < width_ && sy < height_ && x < to->width_ && y < to->height_)
        reinterpret_cast<uint32_t *>(to->bits_ + static_cast<size_t>(y) * to->pitch_)[x] = PixelAt(bits_, pitch_, sx, sy);
    }
}

void Bitmap::Resize(int width, int height) {
  uint8_t *old = bits_;
  int oldWidth = width_, oldHeight = height_, oldPitch = pitch_;
  if (width <= 0 || height <= 0) {
    bits_ = nullptr;
    width_ = height_ = pitch_ = 0;
  } else {
    width_ = width;
    height_ = height;
    pitch_ = width * 4;
    bits_ = static_cast<uint8_t *>(std::calloc(static_cast<size_t>(pitch_) * height, 1));
    // Nearest-pixel sampling: going from 100 to 50 wide, column 49 reads old column 98. The old
    // block is still needed here, so it is freed last. Without one the new picture stays all zero.
    if (old)
      for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
          reinterpret_cast<uint32_t *>(bits_ + static_cast<size_t>(y) * pitch_)[x] =
              PixelAt(old, oldPitch, static_cast<int>(static_cast<long>(x) * oldWidth / width_),
                      static_cast<int>(static_cast<long>(y) * oldHeight / height_));
  }
  std::free(old);
}

// The decoder stops at the end of the input or the end-of-picture escape; rows are not
// range-checked against a picture size, so callers give a destination of the full size.
void Bitmap::DecodeRle8(int stride, uint8_t *destination, const uint8_t *source, const uint8_t *sourceEnd) {
  uint8_t *rowStart = destination, *out = destination;
  while (source + 1 < sourceEnd) {
    uint8_t count = *source++, value = *source++;
    if (count) {
      std::memset(out, value, count);
      out += count;
    } else if (value == 0) { // end of line: the row above in a bottom-up picture
      rowStart -= stride;
      out = rowStart;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (source + 1 >= sourceEnd)
        return;
      out += source[0];
      // rowStart moves along with out, so that a later end of line counts from the new row and not
      // from the one before the jump.
      rowStart -= stride * source[1];
      out -= stride * source[1];
      source += 2;
    } else {
      if (sourceEnd - source < value)
        return;
      std::memcpy(out, source, value);
      out += value;
      // Literal runs are padded to an even length: 3 bytes take up 4 in the input.
      source += value + (value & 1);
    }
  }
}

// Source rows must follow each other without padding: a width of 5 takes 15 bytes a row, not 16.
void Bitmap::ExpandRgb24(int width, int height, int rowStep, uint32_t *destination, const uint8_t *source) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, source += 3)
      destination[x] = PixelFromRGB(source[2], source[1], source[0]);
    destination -= rowStep;
  }
}
