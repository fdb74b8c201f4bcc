/*
 * Keeps its own copy of a row of colours and paints it across a horizontal or vertical line pixel
 * by pixel; slanted lines are left to the base class.
 */
#include "voklib/vokstroke.h"
#include "common/LittleEndian.h"

#include <cstring>

vokStroke::~vokStroke() { delete[] colours_; }

void vokStroke::Init(const uint8_t *colours, int count, int x1, int y1, int x2, int y2, int priority, int id) {
  vokLine::Init(x1, y1, x2, y2, priority, id);
  if (count <= 0 || !colours)
    return;
  delete[] colours_;
  colours_ = new uint8_t[static_cast<size_t>(count) * 4];
  std::memcpy(colours_, colours, static_cast<size_t>(count) * 4);
  count_ = count;
}

void vokStroke::Draw(const RECT &dirty) {
  if (IsHidden())
    return;
  if (!IsHorizontal() && !IsVertical()) {
    vokLine::Draw(dirty);
    return;
  }
  POINT from{}, to{};
  if (!ClipToRect(dirty, &from, &to))
    return;
  auto colour = [&](int i) { return GetLE32(colours_ + 4 * i); };
  // Across the stroke the pixels are not clipped to the dirty rect.
  if (IsVertical()) {
    // Half the count, rounded down, lies before the line: at x 100, 5 colours fill 98 to 102 and 4
    // colours fill 98 to 101.
    for (LONG y = from.y; y <= to.y; ++y)
      for (int i = 0; i < count_; ++i)
        PlotPixel(from.x - count_ / 2 + i, y, colour(i));
  } else {
    for (LONG x = from.x; x <= to.x; ++x)
      for (int i = 0; i < count_; ++i)
        PlotPixel(x, from.y - count_ / 2 + i, colour(i));
  }
}
