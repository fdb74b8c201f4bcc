// The window's off-screen picture: 32-bit pixels (B, G, R, x), rows bottom-up like a
// device-independent bitmap so the window hands its memory to the display unchanged.
// The primitives clip to the buffer; colours and pixel modes as in pixel.h.
#pragma once
#include "common/Object.h"
#include "platform/pixel.h"

class Bitmap;

class FrameBuffer : public Object {
public:
  FrameBuffer(int width, int height, int bytesPerPixel, bool topDown);
  ~FrameBuffer() override;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetBytesPerPixel() const { return bytesPerPixel_; }
  int GetStride() const { return stride_; }
  int GetPitch() const { return pitch_; } // negative when bottom-up
  uint8_t *GetRow(int y) const { return row0_ + static_cast<long>(y) * pitch_; } // no range check
  uint8_t *GetMemory() const { return memory_; } // the lowest address
  uint32_t GetPixel(int x, int y) const { return reinterpret_cast<const uint32_t *>(GetRow(y))[x]; }

  void SetPixel(int x, int y, uint32_t color, int mode);
  void DrawHorizontalLine(int x1, int x2, int y, uint32_t color, int mode); // both ends included
  void DrawVerticalLine(int x, int y1, int y2, uint32_t color, int mode);
  void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int mode);
  void FillRect(int left, int top, int right, int bottom, uint32_t color, int mode); // right, bottom included
  void CopyToBitmap(Bitmap *bitmap, double xScale, double yScale) const;
  // Draws from now on into `memory` (rows top-down, the stride apart), the picture moved
  // along; `giveBack` returns it when the buffer lets go of it.
  void MoveInto(uint8_t *memory, void (*giveBack)(uint8_t *));
  void MoveOut(); // back into memory of its own (top-down), the picture along
  bool IsInLentMemory() const { return giveBack_ != nullptr; }

private:
  void Release();
  int width_, height_, stride_, pitch_, bytesPerPixel_;
  uint8_t *memory_;
  uint8_t *row0_;
  void (*giveBack_)(uint8_t *) = nullptr; // null: the buffer's own memory
};

// Draws a run of pixels of one colour in a pixel mode.
void BlendPixels(uint32_t *pixels, int count, uint32_t color, int mode);
