// Lines, rectangles, polygons, ellipses and arcs with the selected pen and brush, and the
// rectangular clip. Pixel (x, y) covers the square x .. x+1, y .. y+1: areas take the
// pixels whose centres lie inside, lines the pixel nearest to the ideal line in each step
// of the major axis (halfway cases toward larger coordinates).
#include "backend/gdi_objects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace compat {
namespace {
struct Canvas {
  BitmapObject *target = nullptr;
  RECT bounds{};
  PenObject *pen = nullptr;
  BrushObject *brush = nullptr;

  bool HasPen() const { return pen && !pen->hollow; }
  bool HasBrush() const { return brush && !brush->hollow; }
  // One point of a line: a square of the pen's width around it.
  void Dot(int x, int y) const {
    uint32_t p = PixelOf(pen->colour);
    int w = pen->width, from = -(w - 1) / 2;
    for (int dy = from; dy < from + w; ++dy)
      for (int dx = from; dx < from + w; ++dx)
        PutClipped(target, bounds, x + dx, y + dy, p);
  }
  void Span(int y, int x0, int x1, uint32_t p) const { // x0 .. x1-1
    if (y < bounds.top || y >= bounds.bottom)
      return;
    for (int x = std::max<int>(x0, bounds.left); x < std::min<int>(x1, bounds.right); ++x)
      target->Put(x, y, p);
  }
};

bool CanvasOf(HDC dc, Canvas &c) {
  DeviceContext *context = Dc(dc);
  if (!context || !context->state.bitmap)
    return false;
  c = {context->state.bitmap, DrawBounds(context), context->state.pen, context->state.brush};
  return true;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Every pixel of the segment but its end point.
void Segment(const Canvas &c, int x0, int y0, int x1, int y1) {
  int dx = x1 - x0, dy = y1 - y0;
  bool xMajor = std::abs(dx) >= std::abs(dy);
  int steps = xMajor ? std::abs(dx) : std::abs(dy);
  int major = xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
  int minorDelta = xMajor ? dy : dx;
  // The minor coordinate is floor((2 i minorDelta + steps) / (2 steps)); keep its remainder.
  int64_t twice = 2 * int64_t(steps), remainder = steps;
  int minor = 0;
  for (int i = 0; i < steps; ++i) {
    if (xMajor)
      c.Dot(x0 + i * major, y0 + minor);
    else
      c.Dot(x0 + minor, y0 + i * major);
    remainder += 2 * int64_t(minorDelta);
    if (remainder >= twice)
      remainder -= twice, ++minor;
    else if (remainder < 0)
      remainder += twice, --minor;
  }
}

// The pixels of row y whose centres lie inside the polygon (alternate rule): x0 .. x1-1 pairs.
std::vector<int> PolygonRow(const POINT *points, int count, int y) {
  std::vector<double> crossings;
  double centre = y + 0.5;
  for (int i = 0; i < count; ++i) {
    const POINT &a = points[i], &b = points[(i + 1) % count];
    if (a.y == b.y)
      continue;
    double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    if (centre < low || centre >= high)
      continue;
    crossings.push_back(a.x + (centre - a.y) * double(b.x - a.x) / double(b.y - a.y));
  }
  std::sort(crossings.begin(), crossings.end());
  std::vector<int> spans;
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    // Centres x + 0.5 in [left, right).
    spans.push_back(int(std::ceil(crossings[i] - 0.5)));
    spans.push_back(int(std::ceil(crossings[i + 1] - 0.5)));
  }
  return spans;
}

// The ellipse in left .. right, top .. bottom as one span of pixel centres per row
// (empty rows have first > last).
struct EllipseRows {
  int top = 0;
  std::vector<std::pair<int, int>> rows; // first and last pixel inside

  EllipseRows(int left, int topEdge, int right, int bottom) : top(topEdge) {
    int64_t a = right - left, b = bottom - topEdge;
    for (int y = topEdge; y < bottom; ++y) {
      // (2x+1-left-right)^2 b^2 + (2y+1-top-bottom)^2 a^2 <= a^2 b^2
      int64_t v = 2 * int64_t(y) + 1 - topEdge - bottom;
      int64_t room = a * a * b * b - v * v * a * a;
      if (room < 0 || b == 0) {
        rows.emplace_back(1, 0);
        continue;
      }
      int64_t u = int64_t(std::sqrt(double(room) / double(b * b)));
      while (u * u * b * b > room)
        --u;
      while ((u + 1) * (u + 1) * b * b <= room)
        ++u;
      // 2x+1-left-right in [-u, u]
      int first = int(FloorDiv(-u + left + right - 1 + 1, 2)); // ceil((-u+left+right-1)/2)
      int last = int(FloorDiv(u + left + right - 1, 2));
      rows.emplace_back(first, last);
    }
  }
  bool Inside(int x, int y) const {
    if (y < top || y >= top + int(rows.size()))
      return false;
    const auto &r = rows[size_t(y - top)];
    return x >= r.first && x <= r.second;
  }
  // On the outline: inside with a four-neighbour outside.
  bool Edge(int x, int y) const {
    return Inside(x, y) && (!Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1));
  }
};

// Whether direction p lies on the counter-clockwise sweep from s to e (y growing upwards).
bool InSweep(double sx, double sy, double ex, double ey, double px, double py) {
  const double turn = 2 * M_PI;
  auto angle = [turn](double x, double y) {
    double a = std::atan2(y, x);
    return a < 0 ? a + turn : a;
  };
  double start = angle(sx, sy);
  double sweep = std::fmod(angle(ex, ey) - start + turn, turn);
  if (sweep == 0)
    return true;
  return std::fmod(angle(px, py) - start + turn, turn) <= sweep;
}

// The context's canvas for a shape in a box; corners given in any order become left,
// top, right and bottom.
bool BoxCanvas(HDC dc, Canvas &c, int &left, int &top, int &right, int &bottom) {
  if (right < left)
    std::swap(left, right);
  if (bottom < top)
    std::swap(top, bottom);
  return CanvasOf(dc, c);
}

void DrawEllipse(const Canvas &c, int left, int top, int right, int bottom, bool fill) {
  if (right <= left || bottom <= top)
    return;
  EllipseRows e(left, top, right, bottom);
  for (int y = top; y < bottom; ++y) {
    auto [first, last] = e.rows[size_t(y - top)];
    for (int x = first; x <= last; ++x) {
      bool edge = e.Edge(x, y);
      if (edge && c.HasPen())
        c.Dot(x, y);
      else if (fill && c.HasBrush())
        PutClipped(c.target, c.bounds, x, y, PixelOf(c.brush->colour));
    }
  }
}
} // namespace
} // namespace compat

using namespace compat;

BOOL Polyline(HDC dc, const POINT *points, int count) {
  Canvas c;
  if (!CanvasOf(dc, c) || !points || count < 2)
    return FALSE;
  if (c.HasPen())
    for (int i = 0; i + 1 < count; ++i)
      Segment(c, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  Canvas c;
  if (!BoxCanvas(dc, c, left, top, right, bottom))
    return FALSE;
  if (c.HasBrush()) {
    int inset = c.HasPen() ? 1 : 0;
    for (int y = top + inset; y < bottom - inset; ++y)
      c.Span(y, left + inset, right - inset, PixelOf(c.brush->colour));
  }
  if (c.HasPen() && right > left && bottom > top) {
    POINT outline[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    for (int i = 0; i < 4; ++i)
      Segment(c, outline[i].x, outline[i].y, outline[i + 1].x, outline[i + 1].y);
    c.Dot(left, top); // a one-pixel rectangle has no segments
  }
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT *points, int count) {
  Canvas c;
  if (!CanvasOf(dc, c) || !points || count < 2)
    return FALSE;
  if (c.HasBrush()) {
    int top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; ++i)
      top = std::min<int>(top, points[i].y), bottom = std::max<int>(bottom, points[i].y);
    for (int y = std::max<int>(top, c.bounds.top); y < std::min<int>(bottom, c.bounds.bottom); ++y) {
      std::vector<int> spans = PolygonRow(points, count, y);
      for (size_t i = 0; i + 1 < spans.size(); i += 2)
        c.Span(y, spans[i], spans[i + 1], PixelOf(c.brush->colour));
    }
  }
  if (c.HasPen())
    for (int i = 0; i < count; ++i)
      Segment(c, points[i].x, points[i].y, points[(i + 1) % count].x, points[(i + 1) % count].y);
  return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  Canvas c;
  if (!BoxCanvas(dc, c, left, top, right, bottom))
    return FALSE;
  DrawEllipse(c, left, top, right, bottom, true);
  return TRUE;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  Canvas c;
  if (!BoxCanvas(dc, c, left, top, right, bottom))
    return FALSE;
  if (!c.HasPen() || right <= left || bottom <= top)
    return TRUE;
  double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  EllipseRows e(left, top, right, bottom);
  for (int y = top; y < bottom; ++y) {
    auto [first, last] = e.rows[size_t(y - top)];
    for (int x = first; x <= last; ++x)
      if (e.Edge(x, y) && InSweep(startX - cx, cy - startY, endX - cx, cy - endY, x + 0.5 - cx, cy - y - 0.5))
        c.Dot(x, y);
  }
  return TRUE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext *context = Dc(dc);
  if (!context)
    return ERROR;
  DcState &s = context->state;
  RECT r{left, top, right, bottom};
  if (s.clipped)
    r = {std::max(r.left, s.clip.left), std::max(r.top, s.clip.top), std::min(r.right, s.clip.right),
         std::min(r.bottom, s.clip.bottom)};
  s.clipped = true;
  s.clip = r;
  return r.left < r.right && r.top < r.bottom ? SIMPLEREGION : NULLREGION;
}

int SelectClipRgn(HDC dc, HRGN region) {
  DeviceContext *context = Dc(dc);
  if (!context || region)
    return ERROR;
  context->state.clipped = false;
  return NULLREGION;
}
