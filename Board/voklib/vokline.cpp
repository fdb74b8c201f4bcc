/*
 * Keeps a line's two end points and derives the feature's rect from them. Each change of a point
 * goes through UpdateBounds, which sets the rect and invalidates it, while colour, alpha and mode
 * invalidate only when they really change. Draw clips the line to the dirty rect and hands the
 * remaining piece to the plane.
 */
#include "voklib/vokline.h"
#include "voklib/vokplane.h"

#include <algorithm>

vokLine::~vokLine() = default;

void vokLine::Init(int x1, int y1, int x2, int y2, int priority, int id) {
  SetPoints(x1, y1, x2, y2);
  // The base class gets the same upper left corner that SetPoints has just derived.
  vokFeature::Init(std::min(x1, x2), std::min(y1, y2), priority, id);
}

bool vokLine::SetPoints(int x1, int y1, int x2, int y2) {
  SetStart(x1, y1);
  SetEnd(x2, y2);
  return true;
}

POINT vokLine::SetStart(int x, int y) {
  start_ = {x, y};
  UpdateBounds();
  return start_;
}

POINT vokLine::SetEnd(int x, int y) {
  end_ = {x, y};
  UpdateBounds();
  return end_;
}

void vokLine::GetStart(int *x, int *y) const {
  if (x)
    *x = start_.x;
  if (y)
    *y = start_.y;
}

void vokLine::GetEnd(int *x, int *y) const {
  if (x)
    *x = end_.x;
  if (y)
    *y = end_.y;
}

uint32_t vokLine::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
  bool changed = red != red_ || green != green_ || blue != blue_;
  red_ = red, green_ = green, blue_ = blue;
  if (changed)
    Invalidate();
  return static_cast<uint32_t>(red_ | green_ << 8 | blue_ << 16);
}

uint32_t vokLine::SetColorPacked(uint32_t rgb) {
  // The top byte is dropped, so a packed colour never changes the alpha.
  return SetColor(static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb >> 16));
}

void vokLine::GetColor(uint8_t *red, uint8_t *green, uint8_t *blue) const {
  if (red)
    *red = red_;
  if (green)
    *green = green_;
  if (blue)
    *blue = blue_;
}

uint8_t vokLine::SetAlpha(uint8_t alpha) {
  if (alpha != alpha_) {
    alpha_ = alpha;
    Invalidate();
  }
  return alpha_;
}

int32_t vokLine::SetMode(int32_t mode) {
  if (mode != mode_) {
    mode_ = mode;
    Invalidate();
  }
  return mode_;
}

void vokLine::UpdateBounds() {
  vokFeature::SetPosition(std::min(start_.x, end_.x), std::min(start_.y, end_.y));
  // The size is the distance between the ends, not a pixel count: x from 10 to 30 gives a width of
  // 20.
  SetWidth(std::max(start_.x, end_.x) - left_);
  SetHeight(std::max(start_.y, end_.y) - top_);
  Invalidate();
}

void vokLine::Invalidate() { InvalidateRect({left_, top_, right_ + 1, bottom_ + 1}); }

bool vokLine::ClipToRect(const RECT &rect, POINT *start, POINT *end) const {
  if (!start || !end)
    return false;
  // Both rects are taken with inclusive edges.
  RECT clip{std::max(left_, rect.left), std::max(top_, rect.top), std::min(right_, rect.right),
            std::min(bottom_, rect.bottom)};
  // With no overlap the clip becomes the single pixel 0,0, and the all-zero result is rejected at
  // the end.
  if (clip.left > clip.right || clip.top > clip.bottom)
    clip = {0, 0, 0, 0};
  *start = start_;
  *end = end_;
  // For a vertical line or a single point this division gives no usable slope, so m and b are used
  // only when vertical is false.
  double m = static_cast<double>(end_.y - start_.y) / (end_.x - start_.x);
  double b = start_.y - start_.x * m;
  bool vertical = right_ == left_;
  for (POINT *p : {start, end}) {
    if (p->x < clip.left || p->x > clip.right) {
      if (vertical)
        return false;
      // For a line from (0,0) to (100,50) and a clip from x 20 to 60, the ends become (20,10) and
      // (60,30).
      p->x = std::clamp<LONG>(p->x, clip.left, clip.right);
      p->y = static_cast<LONG>(m * p->x + b);
    }
    if (p->y < clip.top || p->y > clip.bottom) {
      p->y = std::clamp<LONG>(p->y, clip.top, clip.bottom);
      if (!vertical) {
        // A horizontal line above or below the clip can't be moved into it along its slope.
        if (m == 0)
          return false;
        // Finds where the line crosses the top or bottom edge. A crossing outside the clip's
        // columns means that the line passes beside it.
        double x = (p->y - b) / m;
        if (x < clip.left || x > clip.right)
          return false;
        p->x = static_cast<LONG>(x);
      }
    }
  }
  return !(start->x == 0 && start->y == 0 && end->x == 0 && end->y == 0);
}

// Unlike the value SetColor returns, this one carries the alpha in the top byte.
uint32_t vokLine::PackedColour() const {
  return static_cast<uint32_t>(red_) | static_cast<uint32_t>(green_) << 8 | static_cast<uint32_t>(blue_) << 16 |
         static_cast<uint32_t>(alpha_) << 24;
}

void vokLine::PlotLine(POINT from, POINT to, uint32_t colour) const {
  if (plane_)
    plane_->DrawLine(from.x, from.y, to.x, to.y, colour, mode_);
}

void vokLine::PlotPixel(int x, int y, uint32_t colour) const {
  if (plane_)
    plane_->SetPixel(x, y, colour, mode_);
}

void vokLine::Draw(const RECT &dirty) {
  POINT from{}, to{};
  if (IsHidden() || !ClipToRect(dirty, &from, &to))
    return;
  PlotLine(from, to, PackedColour());
}
