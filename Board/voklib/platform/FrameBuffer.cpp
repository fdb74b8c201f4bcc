/*
 * Holds the pixels of a drawing surface and draws points, lines and rectangles into them. The
 * shapes are clipped to the surface first and then end in BlendPixels, which does no range check
 * and applies the chosen pixel mode. Rows may lie top-down or bottom-up, so code steps by the
 * signed pitch or asks GetRow. The memory is either the buffer's own or lent with a function that
 * takes it back, and MoveInto and MoveOut switch between the two while keeping the picture.
 */
#include "platform/FrameBuffer.h"
#include "platform/Bitmap.h"
#include "platform/vectorclones.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
inline uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// The fill of backgrounds and solid rectangles: built for the wider vector unit too, whose
// stores are twice as wide, chosen at load time.
VOK_VECTOR_CLONES void FillPixels(uint32_t *p, int count, uint32_t pixel) {
  std::fill(p, p + count, pixel);
}

// Runs the rule on the three low bytes separately; the top byte of the target pixel is kept.
template <typename Rule> void Apply(uint32_t *p, int count, uint32_t source, Rule rule) {
  for (int i = 0; i < count; ++i) {
    uint32_t d = p[i];
    uint32_t out = d & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
      out |= rule(Channel(source, shift), Channel(d, shift)) << shift;
    p[i] = out;
  }
}
} // namespace

void BlendPixels(uint32_t *p, int count, uint32_t color, int mode) {
  const uint32_t s = PixelFromColorRef(color);
  const int a = ColorAlpha(color);
  switch (mode) {
  case kPixelCopy:
    FillPixels(p, count, s);
    break;
  case kPixelBlend:
    // Full alpha needs its own path because the shift divides by 256: blending 0 over 255 at alpha
    // 255 would leave 1. At alpha 128, 100 over 200 gives 200 - 50 = 150.
    if (a == 255)
      FillPixels(p, count, s);
    else if (a != 0)
      Apply(p, count, s, [a](uint32_t sc, uint32_t dc) {
        int d = static_cast<int>(dc);
        return static_cast<uint32_t>(d - (((d - static_cast<int>(sc)) * a) >> 8));
      });
    break;
  case kPixelAdd:
    Apply(p, count, s, [a](uint32_t sc, uint32_t dc) {
      return std::min<uint32_t>(255, dc + (a == 255 ? sc : (sc * a) >> 8));
    });
    break;
  case kPixelMultiply:
    // Alpha weakens the darkening: source 55 at alpha 128 gives a weight of 255 - 100 = 155, which
    // turns 200 into 121.
    Apply(p, count, s, [a](uint32_t sc, uint32_t dc) {
      return a == 255 ? (sc * dc) >> 8 : (dc * (255 - ((a * (255 - sc)) >> 8))) >> 8;
    });
    break;
  default:
    break;
  }
}

FrameBuffer::FrameBuffer(int width, int height, int bytesPerPixel, bool topDown)
    : width_(std::max(0, width)), height_(std::max(0, height)), bytesPerPixel_(bytesPerPixel) {
  // Rounded up to a multiple of 4: 5 pixels of 3 bytes take 16 bytes, not 15.
  stride_ = (width_ * bytesPerPixel_ + 3) & ~3;
  size_t size = static_cast<size_t>(stride_) * height_;
  memory_ = static_cast<uint8_t *>(std::calloc(size ? size : 1, 1));
  pitch_ = topDown ? stride_ : -stride_;
  // Bottom-up buffers start at the last row in memory and step back by a negative pitch. With no
  // rows, that start would lie before the block.
  row0_ = topDown || height_ == 0 ? memory_ : memory_ + static_cast<size_t>(stride_) * (height_ - 1);
}

FrameBuffer::~FrameBuffer() { Release(); }

// Leaves memory_ pointing at the released block, so the caller must replace it at once or be the
// destructor.
void FrameBuffer::Release() {
  if (giveBack_)
    giveBack_(memory_);
  else
    std::free(memory_);
}

void FrameBuffer::MoveOut() {
  if (!giveBack_)
    return;
  const size_t size = static_cast<size_t>(stride_) * height_;
  auto *own = static_cast<uint8_t *>(std::calloc(size ? size : 1, 1));
  if (!own)
    return; // stays where it is
  MoveInto(own, nullptr);
}

// The new block must hold stride_ times height_ bytes. With a null giveBack it is later passed to
// free, so it has to come from the C allocator.
void FrameBuffer::MoveInto(uint8_t *memory, void (*giveBack)(uint8_t *)) {
  if (!memory || memory == memory_)
    return;
  for (int y = 0; y < height_; ++y)
    std::memcpy(memory + static_cast<size_t>(y) * stride_, GetRow(y), static_cast<size_t>(stride_));
  // Only after the copy, which still reads the old block. From here on the rows are top-down, even
  // if they weren't before, and row pointers taken earlier are no longer valid.
  Release();
  memory_ = row0_ = memory;
  pitch_ = stride_;
  giveBack_ = giveBack;
}

void FrameBuffer::SetPixel(int x, int y, uint32_t color, int mode) {
  if (x >= 0 && x < width_ && y >= 0 && y < height_)
    BlendPixels(reinterpret_cast<uint32_t *>(GetRow(y)) + x, 1, color, mode);
}

void FrameBuffer::DrawHorizontalLine(int x1, int x2, int y, uint32_t color, int mode) {
  x1 = std::max(x1, 0);
  // x2 itself is drawn, so the last valid column is width_ - 1.
  x2 = std::min(x2, width_ - 1);
  if (x1 <= x2 && y >= 0 && y < height_)
    BlendPixels(reinterpret_cast<uint32_t *>(GetRow(y)) + x1, x2 - x1 + 1, color, mode);
}

void FrameBuffer::DrawVerticalLine(int x, int y1, int y2, uint32_t color, int mode) {
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height_ - 1);
  if (y1 > y2 || x < 0 || x >= width_)
    return;
  uint8_t *p = GetRow(y1) + x * 4;
  for (int y = y1; y <= y2; ++y, p += pitch_)
    BlendPixels(reinterpret_cast<uint32_t *>(p), 1, color, mode);
}

// Slanted lines keep the pixels an unclipped line would have and skip those outside.
void FrameBuffer::DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int mode) {
  if (x1 == x2 && y1 == y2)
    return SetPixel(x1, y1, color, mode);
  if (x1 == x2)
    return DrawVerticalLine(x1, std::min(y1, y2), std::max(y1, y2), color, mode);
  if (y1 == y2)
    return DrawHorizontalLine(std::min(x1, x2), std::max(x1, x2), y1, color, mode);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int stepX = x2 > x1 ? 1 : -1, stepY = y2 > y1 ? 1 : -1;
  const bool alongX = dy < dx;
  const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
  int x = x1, y = y1, e = 0;
  for (int i = 0; i <= major; ++i) {
    SetPixel(x, y, color, mode);
    // The minor axis steps once e exceeds the major length. From (0,0) to (4,2) this draws (0,0),
    // (1,0), (2,0), (3,1), (4,1).
    e += minor;
    if (e > major) {
      e -= major;
      (alongX ? y : x) += alongX ? stepY : stepX;
    }
    (alongX ? x : y) += alongX ? stepX : stepY;
  }
}

void FrameBuffer::FillRect(int left, int top, int right, int bottom, uint32_t color, int mode) {
  // Right and bottom are included here, unlike in Bitmap::FillRect.
  const int first = std::max(top, 0), last = std::min(bottom, height_ - 1);
  // Whole rows that follow each other in memory are one run of pixels.
  if (first <= last && left <= 0 && right >= width_ - 1 && stride_ == width_ * 4 &&
      int64_t(width_) * (last - first + 1) <= INT32_MAX) {
    // In a bottom-up buffer the last row has the lowest address, so the run starts there.
    uint8_t *lowest = std::min(GetRow(first), GetRow(last));
    BlendPixels(reinterpret_cast<uint32_t *>(lowest), width_ * (last - first + 1), color, mode);
    return;
  }
  for (int y = first; y <= last; ++y)
    DrawHorizontalLine(left, right, y, color, mode);
}

void FrameBuffer::CopyToBitmap(Bitmap *bitmap, double xScale, double yScale) const {
  if (!bitmap || !bitmap->GetBits())
    return;
  // No range checks follow: the scales must not exceed 1, and the frame buffer must be at least as
  // large as the bitmap. At 0.25, column 10 reads column 40.
  for (int y = 0; y < bitmap->GetHeight() * yScale; ++y) {
    auto *out = reinterpret_cast<uint32_t *>(bitmap->GetBits() + static_cast<size_t>(y) * bitmap->GetPitch());
    const auto *in = reinterpret_cast<const uint32_t *>(GetRow(static_cast<int>(y / yScale)));
    for (int x = 0; x < bitmap->GetWidth() * xScale; ++x)
      out[x] = in[static_cast<int>(x / xScale)];
  }
}
