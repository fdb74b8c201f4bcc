// The toolkit's rectangle: the right and bottom edges lie outside it.
#pragma once
#include <cstdint>

namespace ZANAPI {
struct Rect {
  int32_t x = 0, y = 0, width = 0, height = 0;

  Rect() = default;
  Rect(int32_t x_, int32_t y_, int32_t w, int32_t h) : x(x_), y(y_), width(w), height(h) {}
  void Set(int32_t x_, int32_t y_, int32_t w, int32_t h) { *this = Rect(x_, y_, w, h); }
  int32_t Right() const { return x + width; }
  int32_t Bottom() const { return y + height; }

  void Intersect(const Rect &other);
  void Union(const Rect &other);
  bool Intersects(const Rect &other) const;
  bool operator==(const Rect &other) const = default;
};
} // namespace ZANAPI
