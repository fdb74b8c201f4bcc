/*
 * Combines, compares and centres rectangles held as a corner plus a size. Edges are worked out in
 * int and narrowed to 16 bits when a result is stored.
 */
#include "handheld/kit/kit_rect.h"

#include <algorithm>

namespace kit {

void UnionRect(KitRect *accumulator, const KitRect *other) {
  if (RectEmpty(*accumulator)) {
    *accumulator = *other;
    return;
  }
  int left = std::min(accumulator->x, other->x), top = std::min(accumulator->y, other->y);
  int right = std::max(accumulator->x + accumulator->width, other->x + other->width);
  int bottom = std::max(accumulator->y + accumulator->height, other->y + other->height);
  *accumulator = {int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)};
}

bool IntersectRect(const KitRect *a, const KitRect *b, KitRect *out) {
  int left = std::max(a->x, b->x), top = std::max(a->y, b->y);
  int right = std::min(a->x + a->width, b->x + b->width), bottom = std::min(a->y + a->height, b->y + b->height);
  // The comparison is strict, so rectangles that only share an edge do not meet: {0, 0, 10, 10}
  // and {10, 0, 5, 5} give left 10 and right 10.
  bool meet = left < right && top < bottom;
  if (out)
    *out = meet ? KitRect{int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)} : KitRect{};
  return meet;
}

bool RectsDisjoint(const KitRect *a, const KitRect *b) { return !IntersectRect(a, b); }

KitPoint RectCentre(const KitRect *r) { return {int16_t(r->x + r->width / 2), int16_t(r->y + r->height / 2)}; }

void CentreRectOn(KitRect *r, KitPoint point) {
  // The half is rounded as in RectCentre: width 5 centred on x 12 starts at 10, whose centre is 12
  // again.
  r->x = int16_t(point.x - r->width / 2);
  r->y = int16_t(point.y - r->height / 2);
}

void CentreRectOnRect(KitRect *r, const KitRect *on) { CentreRectOn(r, RectCentre(on)); }
} // namespace kit
