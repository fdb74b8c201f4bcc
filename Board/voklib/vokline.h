// A straight line between two points of its plane in one colour, alpha and frame-buffer
// mode. Its rect is the bounding box of the points, both ends on its edges.
#pragma once
#include "voklib/vokfeature.h"

class vokLine : public vokFeature {
public:
  vokLine() = default;
  ~vokLine() override;

  void Attach() override { vokFeature::Attach(); }
  void Draw(const RECT &dirty) override;
  void Invalidate() override; // one pixel more to the right and below, to cover the ends
  virtual void Init(int x1, int y1, int x2, int y2, int priority, int id);

  bool SetPoints(int x1, int y1, int x2, int y2);
  POINT SetStart(int x, int y);
  POINT SetEnd(int x, int y);
  void GetStart(int *x, int *y) const;
  void GetEnd(int *x, int *y) const;
  bool IsPoint() const { return start_.x == end_.x && start_.y == end_.y; }
  bool IsVertical() const { return start_.x == end_.x && !IsPoint(); }
  bool IsHorizontal() const { return start_.y == end_.y && !IsPoint(); }
  uint32_t SetColor(uint8_t red, uint8_t green, uint8_t blue); // packed red in the low byte
  uint32_t SetColorPacked(uint32_t rgb);
  void GetColor(uint8_t *red, uint8_t *green, uint8_t *blue) const;
  uint8_t SetAlpha(uint8_t alpha);
  int32_t SetMode(int32_t mode);
  uint8_t GetAlpha() const { return alpha_; }
  int32_t GetMode() const { return mode_; }
  void UpdateBounds();
  // The part of the line inside the rect (inclusive bounds), computed on the line.
  bool ClipToRect(const RECT &rect, POINT *start, POINT *end) const;

protected:
  // Through the plane's primitives, in plane coordinates.
  void PlotLine(POINT from, POINT to, uint32_t colour) const;
  void PlotPixel(int x, int y, uint32_t colour) const;
  uint32_t PackedColour() const;

  uint8_t red_ = 0, green_ = 0, blue_ = 0;
  uint8_t alpha_ = 255;
  int32_t mode_ = 4;
  POINT start_{0, 0}, end_{0, 0};
};
