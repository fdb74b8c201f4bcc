/*
 * Holds a rectangle's colours, alpha and mode and paints the part of it that lies in a dirty area.
 * The setters for colour, size and position store the new value and invalidate, and the plane
 * later calls for the painting through Draw. Draw clips first, then lays the fill, then the frame
 * on top, with the top edge going through a virtual method so that a subclass can change it alone.
 */
#include "voklib/vokrect.h"
#include "platform/pixel.h"
#include "voklib/vokplane.h"

#include <algorithm>

namespace {
bool SameColour(const uint8_t *stored, uint8_t r, uint8_t g, uint8_t b) {
  return stored[0] == r && stored[1] == g && stored[2] == b;
}
void Store(uint8_t *stored, uint8_t r, uint8_t g, uint8_t b) {
  stored[0] = r;
  stored[1] = g;
  stored[2] = b;
}
// Byte 0 is the lowest: for 0x00C08040, i = 1 shifts by 8 and keeps 0x80, the green part.
uint8_t Byte(uint32_t packed, int i) { return static_cast<uint8_t>(packed >> (8 * i)); }
} // namespace

void vokRect::Init(int width, int height, int x, int y, int priority, int id) {
  vokFeature::Init(x, y, priority, id);
  SetSize(width, height);
}

void vokRect::SetPosition(int x, int y) {
  // Invalidated on both sides of the move: first the area being left, then the one being entered.
  // SetSize does the same for a shrinking or growing rectangle.
  Invalidate();
  vokFeature::SetPosition(x, y);
  Invalidate();
}

void vokRect::Hide() {
  if (hidden_)
    return;
  vokFeature::Hide();
  if (IsAttached())
    Invalidate();
}

void vokRect::Show() {
  if (!hidden_)
    return;
  vokFeature::Show();
  if (IsAttached())
    Invalidate();
}

void vokRect::SetSize(int width, int height) {
  Invalidate();
  vokFeature::SetSize(width, height);
  Invalidate();
}

void vokRect::SetFillColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (SameColour(fill_, red, green, blue))
    return;
  // One nonzero component is enough to turn the fill on.
  fillOn_ = red || green || blue;
  Store(fill_, red, green, blue);
  Invalidate();
}

void vokRect::SetFillColorPacked(uint32_t rgb) { SetFillColor(Byte(rgb, 0), Byte(rgb, 1), Byte(rgb, 2)); }

void vokRect::SetFrameColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (SameColour(frame_, red, green, blue))
    return;
  frameOn_ = true;
  Store(frame_, red, green, blue);
  Invalidate();
}

void vokRect::SetFrameColorPacked(uint32_t rgb) { SetFrameColor(Byte(rgb, 0), Byte(rgb, 1), Byte(rgb, 2)); }

bool vokRect::GetFillColor(uint8_t &red, uint8_t &green, uint8_t &blue) const {
  red = fill_[0];
  green = fill_[1];
  blue = fill_[2];
  return fillOn_;
}

bool vokRect::GetFrameColor(uint8_t &red, uint8_t &green, uint8_t &blue) const {
  red = frame_[0];
  green = frame_[1];
  blue = frame_[2];
  return frameOn_;
}

void vokRect::SetAlpha(uint8_t alpha) {
  if (alpha == alpha_)
    return;
  alpha_ = alpha;
  // The bounds do not change here, so one dirty rectangle is enough, and a hidden or detached one
  // needs none.
  if (IsAttached() && IsShown() && plane_)
    plane_->AddDirtyRect(GetRect());
}

void vokRect::Draw(const RECT &d) {
  if (hidden_ || !plane_)
    return;
  // R and B are exclusive. A rectangle from 10 to 20 with a dirty area from 15 to 40 gives L = 15
  // and R = 20, so the last column painted is 19.
  const int L = std::max(left_, d.left), R = std::min(right_, d.right);
  const int T = std::max(top_, d.top), B = std::min(bottom_, d.bottom);
  if (L >= R || T >= B)
    return;
  if (fillOn_) {
    const uint32_t colour = MakeColor(fill_[0], fill_[1], fill_[2], alpha_);
    for (int row = T; row < B; ++row)
      plane_->DrawHorizontalLine(L, R - 1, row, colour, mode_);
  }
  if (!frameOn_)
    return;
  const uint32_t colour = MakeColor(frame_[0], frame_[1], frame_[2], alpha_);
  // An edge is drawn only if clipping left it in place; otherwise the border of the dirty area
  // would be painted as a frame line inside the rectangle.
  if (T == top_)
    DrawTopEdge(L, R, colour);
  if (B == bottom_)
    plane_->DrawHorizontalLine(L, R - 1, bottom_ - 1, colour, mode_);
  if (L == left_)
    plane_->DrawVerticalLine(left_, T, B - 1, colour, mode_);
  if (R == right_)
    plane_->DrawVerticalLine(right_ - 1, T, B - 1, colour, mode_);
}

void vokRect::DrawTopEdge(int left, int right, uint32_t colour) {
  plane_->DrawHorizontalLine(left, right - 1, top_, colour, mode_);
}
