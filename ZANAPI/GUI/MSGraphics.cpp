/*
 * Draws the toolkit's shapes through GDI with whatever brush and pen are selected into the device
 * context. SetDisplayContext creates and selects a brush and a pen, and SetColor swaps both for
 * new ones. Filled shapes use them as they are, while outlines go through Outlined, which selects
 * the hollow brush for the length of one call.
 */
#include "ZANAPI/GUI/MSGraphics.h"
#include "ZANAPI/GUI/DisplayContext.h"

#include <cmath>
#include <vector>

namespace ZANAPI {
MSGraphics::MSGraphics() = default;

MSGraphics::~MSGraphics() { ReleaseDisplayContext(); }

void MSGraphics::SetDisplayContext(DisplayContext *dc) {
  Graphics::SetDisplayContext(dc);
  dc_ = dc ? dc->GetDC() : nullptr;
  if (!dc_)
    return;
  hollowBrush_ = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  solidBrush_ = CreateSolidBrush(0);
  pen_ = CreatePen(PS_SOLID, 0, 0);
  previousBrush_ = SelectObject(dc_, solidBrush_);
  previousPen_ = SelectObject(dc_, pen_);
  // The new brush and pen are black, so the stored colour has to be 0 as well; otherwise SetColor
  // could take a request for the earlier colour as no change and go on drawing in black.
  StoreColor(0);
  SetBkMode(dc_, TRANSPARENT);
}

void MSGraphics::ReleaseDisplayContext() {
  if (!dc_)
    return;
  // GDI does not delete a brush or pen that is still selected, so the context's earlier objects go
  // back in first.
  SelectObject(dc_, previousBrush_);
  SelectObject(dc_, previousPen_);
  DeleteObject(solidBrush_);
  DeleteObject(hollowBrush_);
  DeleteObject(pen_);
  solidBrush_ = hollowBrush_ = nullptr;
  pen_ = nullptr;
  dc_ = nullptr;
  DropDisplayContext();
}

void MSGraphics::SetColor(uint32_t colour) {
  if (colour == GetColor())
    return;
  StoreColor(colour);
  if (!dc_)
    return;
  COLORREF c = ToColorRef(colour);
  HBRUSH brush = CreateSolidBrush(c);
  HPEN pen = CreatePen(PS_SOLID, 0, c);
  // Selecting the new pair releases the old one, which can then be deleted.
  SelectObject(dc_, brush);
  SelectObject(dc_, pen);
  DeleteObject(solidBrush_);
  DeleteObject(pen_);
  solidBrush_ = brush, pen_ = pen;
  SetTextColor(dc_, c);
}

void MSGraphics::DoClearClip() { SelectClipRgn(dc_, nullptr); }

void MSGraphics::DoIntersectClip(int x, int y, int width, int height) {
  IntersectClipRect(dc_, x, y, x + width, y + height);
}

uint32_t MSGraphics::DoGetPixel(int x, int y) {
  COLORREF c = ::GetPixel(dc_, x, y);
  // A point outside the clipping region reads as CLR_INVALID and is returned as 0, just like a
  // black pixel.
  return c == CLR_INVALID ? 0 : FromColorRef(c);
}

void MSGraphics::DoSetPixel(int x, int y, uint32_t colour) { ::SetPixel(dc_, x, y, ToColorRef(colour)); }

void MSGraphics::DoDrawLine(int x1, int y1, int x2, int y2) {
  // The platform leaves out a line's last point; one more step draws it.
  POINT points[] = {{x1, y1}, {x2, y2}, {x2 + 1, y2}};
  Polyline(dc_, points, 3);
}

template <class Draw> void MSGraphics::Outlined(Draw draw) {
  SelectObject(dc_, hollowBrush_);
  draw();
  SelectObject(dc_, solidBrush_);
}

void MSGraphics::DoDrawRect(int x, int y, int width, int height) {
  Outlined([&] { Rectangle(dc_, x, y, x + width, y + height); });
}

// Rectangle leaves out the right and bottom edge it is given, so x 10 and width 5 cover columns 10
// to 14.
void MSGraphics::DoFillRect(int x, int y, int width, int height) { Rectangle(dc_, x, y, x + width, y + height); }

void MSGraphics::Polygon(const int32_t *points, int count) {
  if (!points || count < 1)
    return;
  std::vector<POINT> corners(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    corners[size_t(i)] = {points[2 * i], points[2 * i + 1]};
  ::Polygon(dc_, corners.data(), count);
}

void MSGraphics::DoDrawPolygon(const int32_t *points, int count) {
  Outlined([&] { Polygon(points, count); });
}

void MSGraphics::DoFillPolygon(const int32_t *points, int count) { Polygon(points, count); }

void MSGraphics::DoDrawEllipse(int x, int y, int width, int height) {
  Outlined([&] { Ellipse(dc_, x, y, x + width, y + height); });
}

void MSGraphics::DoFillEllipse(int x, int y, int width, int height) { Ellipse(dc_, x, y, x + width, y + height); }

void MSGraphics::DoDrawArc(int x, int y, int width, int height, int start, int arc) {
  const double kPi = 3.14159; // as the toolkit has always used it
  int cx = x + width / 2, cy = y + height / 2;
  double a1 = start * kPi / 180, a2 = (start + arc) * kPi / 180;
  // The two points only give directions from the centre, and Arc cuts the ellipse where those rays
  // cross it. Angles are in degrees, counter-clockwise from the right; y grows downwards, hence
  // the minus. A start of 90 gives a point about 100 pixels above the centre.
  int startX = int(cx + 100 * std::cos(a1)), startY = int(cy - 100 * std::sin(a1));
  int endX = int(cx + 100 * std::cos(a2)), endY = int(cy - 100 * std::sin(a2));
  Outlined([&] { Arc(dc_, x, y, x + width, y + height, startX, startY, endX, endY); });
}
} // namespace ZANAPI
