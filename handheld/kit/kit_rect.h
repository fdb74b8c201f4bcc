// Rectangle operations of the drawing engine.
#pragma once
#include "handheld/kit/kit_window.h"

namespace kit {

struct KitPoint {
  int16_t x = 0, y = 0;
};

inline bool RectEmpty(const KitRect &r) { return r.width == 0 || r.height == 0; }
// An empty accumulator takes the other rectangle; else the bounding box of both.
void UnionRect(KitRect *accumulator, const KitRect *other);
bool IntersectRect(const KitRect *a, const KitRect *b, KitRect *out = nullptr); // true when they meet
bool RectsDisjoint(const KitRect *a, const KitRect *b);
KitPoint RectCentre(const KitRect *r);
void CentreRectOn(KitRect *r, KitPoint point);
void CentreRectOnRect(KitRect *r, const KitRect *on);
} // namespace kit
