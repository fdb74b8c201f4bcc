/*
 * Clips the two rectangles of an unscaled pixel copy against their bounds and cuts one rectangle
 * out of another.
 */
#include "platform/cliprect.h"

namespace {
// Clips `clipped` to `bounds` and moves `follower` edge by edge as `clipped` moved.
bool ClipInStep(RECT &clipped, const RECT &bounds, RECT &follower) {
  RECT inside = IntersectRects(clipped, bounds);
  if (IsRectEmpty(inside))
    return false;
  // With clipped.left 0 and bounds.left 3, the follower's left edge also moves right by 3, so both
  // rectangles keep matching pixels.
  follower.left += inside.left - clipped.left;
  follower.top += inside.top - clipped.top;
  follower.right += inside.right - clipped.right;
  follower.bottom += inside.bottom - clipped.bottom;
  clipped = inside;
  return true;
}
} // namespace

bool ClipBlitRects(RECT &dest, const RECT &destBounds, RECT &source, const RECT &sourceBounds) {
  // The second clip only moves the source's edges inward, so it cannot push them back out of
  // sourceBounds.
  if (ClipInStep(source, sourceBounds, dest) && ClipInStep(dest, destBounds, source))
    return true;
  dest = source = RECT{0, 0, 0, 0};
  return false;
}

int SubtractRectParts(const RECT &a, const RECT &b, RECT out[4]) {
  if (IsRectEmpty(IntersectRects(a, b)))
    return 0;
  int n = 0;
  LONG top = a.top > b.top ? a.top : b.top, bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
  if (a.top < b.top)
    out[n++] = {a.left, a.top, a.right, b.top};
  // The side pieces cover just the rows a and b share, so they never overlap the full-width pieces
  // above and below.
  if (a.left < b.left)
    out[n++] = {a.left, top, b.left, bottom};
  if (a.right > b.right)
    out[n++] = {b.right, top, a.right, bottom};
  if (a.bottom > b.bottom)
    out[n++] = {a.left, b.bottom, a.right, a.bottom};
  return n;
}

uint8_t TranslateKeyChar(uint8_t character) { return character; }
