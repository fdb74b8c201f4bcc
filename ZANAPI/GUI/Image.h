// A picture: raw (pixels in memory) or native (drawn quickly by the device).
#pragma once
#include "ZANAPI/SmartPtr.h"

#include <cstdint>

namespace ZANAPI {
class DisplayContext;

class Image : public RefCount {
public:
  Image(uint16_t width, uint16_t height) : width_(width), height_(height) {}

  // Copies the part (sourceX, sourceY, width, height) to (x, y) of the context.
  virtual void Draw(DisplayContext *dc, int x, int y, int sourceX, int sourceY, int width, int height) = 0;
  virtual SmartPtr<Image> Duplicate() { return nullptr; }
  void Draw(DisplayContext *dc, int x, int y) { Draw(dc, x, y, 0, 0, width_, height_); }

  uint16_t GetWidth() const { return width_; }
  uint16_t GetHeight() const { return height_; }

private:
  uint16_t width_, height_;
};
} // namespace ZANAPI
