// Clipping of a pixel copy's two rectangles in step, the pieces of a rectangle outside
// another, and the hook every typed character passes. Rectangles are half-open.
#pragma once
#include "win32/types.h"
#include <cstdint>

// Clips source to sourceBounds and dest to destBounds, moving the other rectangle's edges
// by the same amounts; false (both zeroed) when nothing is left.
bool ClipBlitRects(RECT &dest, const RECT &destBounds, RECT &source, const RECT &sourceBounds);
// The parts of a outside b (up to four: above, left, right, below) into out; gives their number.
int SubtractRectParts(const RECT &a, const RECT &b, RECT out[4]);
uint8_t TranslateKeyChar(uint8_t character);

inline bool IsRectEmpty(const RECT &r) { return r.left >= r.right || r.top >= r.bottom; }
inline RECT IntersectRects(const RECT &a, const RECT &b) {
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
          a.bottom < b.bottom ? a.bottom : b.bottom};
}
inline RECT OffsetRect(const RECT &r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
