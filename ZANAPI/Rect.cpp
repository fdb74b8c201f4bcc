#include "ZANAPI/Rect.h"

#include <algorithm>

namespace ZANAPI {
void Rect::Intersect(const Rect &other) {
  int32_t left = std::max(x, other.x), top = std::max(y, other.y);
  int32_t right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
  Set(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

void Rect::Union(const Rect &other) {
  if (width == 0 || height == 0) {
    *this = other;
    return;
  }
  int32_t left = std::min(x, other.x), top = std::min(y, other.y);
  int32_t right = std::max(Right(), other.Right()), bottom = std::max(Bottom(), other.Bottom());
  Set(left, top, right - left, bottom - top);
}

// A rectangle ending exactly where the other begins counts as touching it; the
// toolkit's invalidation relies on that one-sided rule.
bool Rect::Intersects(const Rect &other) const {
  if (Right() < other.x || x >= other.Right() || Bottom() < other.y)
    return false;
  return y < other.Bottom();
}
} // namespace ZANAPI
