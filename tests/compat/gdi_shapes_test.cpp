// Shapes by pixels against reference rasterisations written as per-pixel predicates in
// exact integer arithmetic (doubled coordinates put pixel centres on integers):
// - a line takes, in each step of its major axis, the pixel nearest the ideal line
//   (halfway toward larger coordinates), its end point left out;
// - an area takes the pixels whose centres lie inside (polygons by the even-odd rule,
//   a centre on a left edge inside, on a right edge outside);
// - an ellipse's outline is the filled set's border (inside with a four-neighbour outside);
// - an arc is that border where the centre's direction lies on the counter-clockwise sweep.
#include "gdi_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {
using Pixels = std::set<std::pair<int, int>>;
// Three distinct solid colours, so comparing a pixel for equality tells whether the pen, the brush
// or nothing painted it.
const COLORREF kInk = RGB(200, 10, 10), kFill = RGB(10, 200, 10), kPaper = RGB(255, 255, 255);
const int kSize = 40;

// C++ division rounds toward zero, but the line formula needs rounding down for negative slopes
// too. FloorDiv(-3, 2) starts from -1 with a remainder and opposite signs, and so gives -2, while
// FloorDiv(-4, 2) has no remainder and stays -2.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Adding half a step before the floor division rounds to the nearest pixel, with ties going up.
// From (2,2) to (30,9), step 2 is ideally at y 2.5, and (2*2*7 + 28) / 56 = 1 gives y 3. Drawn
// backwards, a tie still goes to the larger coordinate. A line of no length runs no step, so the
// set is empty and nothing is divided by zero.
Pixels LineReference(int x0, int y0, int x1, int y1) {
  Pixels out;
  int dx = x1 - x0, dy = y1 - y0, adx = std::abs(dx), ady = std::abs(dy);
  if (adx >= ady)
    for (int i = 0; i < adx; ++i)
      out.insert({x0 + (dx > 0 ? i : -i), y0 + int(FloorDiv(2 * int64_t(i) * dy + adx, 2 * int64_t(adx)))});
  else
    for (int i = 0; i < ady; ++i)
      out.insert({x0 + int(FloorDiv(2 * int64_t(i) * dx + ady, 2 * int64_t(ady))), y0 + (dy > 0 ? i : -i)});
  return out;
}

// Counts the edges that cross the pixel's row at or to the left of its centre; an odd count is
// inside. In the diamond used below, pixel (9,10) has its doubled centre at (19,21), exactly on
// the left edge: one crossing, inside. Pixel (10,10) at (21,21) lies on the right edge, so both
// edges count and it is outside.
bool InsidePolygon(const std::vector<POINT> &points, int px, int py) {
  int64_t cx = 2 * px + 1, cy = 2 * py + 1; // doubled centre
  int crossings = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    int64_t ax = 2 * points[i].x, ay = 2 * points[i].y;
    int64_t bx = 2 * points[(i + 1) % points.size()].x, by = 2 * points[(i + 1) % points.size()].y;
    // Corners are even after doubling and centres odd, so a centre is never level with a corner.
    // Horizontal edges are skipped, which also keeps by - ay from being zero below.
    if (ay == by || cy < std::min(ay, by) || cy >= std::max(ay, by))
      continue;
    // crossing x = ax + (cy - ay)(bx - ax)/(by - ay); counted when it is <= cx
    int64_t lhs = ax * (by - ay) + (cy - ay) * (bx - ax), rhs = cx * (by - ay);
    // Both sides were multiplied by by - ay to avoid a division, so the comparison turns round
    // when the edge runs upward and that factor is negative.
    crossings += (by > ay) ? lhs <= rhs : lhs >= rhs;
  }
  return crossings % 2 == 1;
}

// u and v are the doubled distances from the centre, and a and h the full width and height. The
// test is (u/a)² + (v/h)² <= 1 multiplied out to stay in integers. For the box 6,6 to 8,7, pixel
// (6,6) has u = -1 and v = 0, and 1 <= 4 puts it inside.
bool InsideEllipse(int l, int t, int r, int b, int x, int y) {
  int64_t a = r - l, h = b - t, u = 2 * x + 1 - l - r, v = 2 * y + 1 - t - b;
  return x >= l && x < r && y >= t && y < b && u * u * h * h + v * v * a * a <= a * a * h * h;
}

// Neighbours beyond the box count as outside, so a pixel of the ellipse at the edge of its box is
// on the border even where the bitmap ends there.
bool OnEllipseBorder(int l, int t, int r, int b, int x, int y) {
  auto in = [&](int px, int py) { return InsideEllipse(l, t, r, b, px, py); };
  return in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1));
}

// Which side of the sweep from s to e the direction p lies on: 1 inside, 0 outside, -1 on
// a boundary ray (left to either answer).
int SweepSide(int64_t sx, int64_t sy, int64_t ex, int64_t ey, int64_t px, int64_t py) {
  auto cross = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; };
  // Gives 0 for angles from s of 0 up to but not including 180 degrees, and 1 for the rest. The
  // dot product separates s itself from its opposite, as both have a cross product of zero.
  auto half = [&](int64_t vx, int64_t vy) {
    int64_t c = cross(sx, sy, vx, vy);
    return c > 0 || (c == 0 && sx * vx + sy * vy > 0) ? 0 : 1;
  };
  // The cross product is zero along the whole line through the centre, so directions exactly
  // opposite s or e are left open too.
  if (cross(sx, sy, px, py) == 0 || cross(ex, ey, px, py) == 0)
    return -1;
  // Has to come before the ordering below, which would see an empty sweep here and answer 0 for
  // each direction.
  if (cross(sx, sy, ex, ey) == 0 && sx * ex + sy * ey > 0)
    return 1; // the same direction twice: the whole ellipse
  int hp = half(px, py), he = half(ex, ey);
  // p is inside if it lies in an earlier half turn than e, or in the same one with e further
  // counter-clockwise.
  return hp < he || (hp == he && cross(px, py, ex, ey) > 0) ? 1 : 0;
}

// Scans the full kSize square, so stray pixels far from the shape show up in the comparison as
// well.
Pixels Painted(Canvas &c, COLORREF colour) {
  Pixels out;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (GetPixel(c.dc, x, y) == colour)
        out.insert({x, y});
  return out;
}

struct Pens {
  // Width 0 asks for a line one pixel wide.
  HPEN pen = CreatePen(PS_SOLID, 0, kInk);
  HBRUSH brush = CreateSolidBrush(kFill);
  ~Pens() {
    DeleteObject(pen);
    DeleteObject(brush);
  }
};

// A white 40 by 40 canvas with the test pen and brush, or the stock null objects in their place.
// The order of teardown matters: the destructor's body puts the old objects back, then pens
// deletes its own while they are no longer selected, and the canvas goes last because it was
// declared first.
struct Sheet {
  Canvas canvas{kSize, kSize};
  Pens pens;
  HGDIOBJ oldPen, oldBrush;
  Sheet(bool pen, bool brush) {
    canvas.Fill({0, 0, kSize, kSize}, kPaper);
    oldPen = SelectObject(canvas.dc, pen ? HGDIOBJ(pens.pen) : GetStockObject(NULL_PEN));
    oldBrush = SelectObject(canvas.dc, brush ? HGDIOBJ(pens.brush) : GetStockObject(NULL_BRUSH));
  }
  ~Sheet() {
    SelectObject(canvas.dc, oldPen);
    SelectObject(canvas.dc, oldBrush);
  }
};
} // namespace

TEST(GdiShapes, LinesTakeTheNearestPixelPerStepAndLeaveTheEndOut) {
  const struct {
    int x0, y0, x1, y1;
  } cases[] = {{2, 2, 30, 9}, {30, 9, 2, 2}, {5, 35, 9, 3}, {9, 3, 5, 35}, {3, 20, 35, 20}, {20, 3, 20, 30},
               {4, 4, 24, 24}, {24, 4, 4, 24}, {10, 10, 11, 12}, {7, 7, 7, 7}, {1, 30, 38, 27}};
  // The cases cover both directions of flat and steep lines, the level, upright and diagonal ones,
  // and a line from a point to itself, which must paint nothing.
  for (const auto &c : cases) {
    Sheet s(true, false);
    POINT line[] = {{c.x0, c.y0}, {c.x1, c.y1}};
    ASSERT_TRUE(Polyline(s.canvas.dc, line, 2));
    EXPECT_EQ(Painted(s.canvas, kInk), LineReference(c.x0, c.y0, c.x1, c.y1))
        << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST(GdiShapes, PolylinesJoinTheirSegmentsAndClipAtTheBitmap) {
  Sheet s(true, false);
  // The first segment leaves out its end (12,3), and the second starts there, so the corner is
  // painted. What remains after clipping is x 0 to 11 on row 3 and y 3 to 39 in column 12, 49
  // pixels in all.
  POINT path[] = {{-5, 3}, {12, 3}, {12, 50}};
  ASSERT_TRUE(Polyline(s.canvas.dc, path, 3));
  Pixels expected;
  for (auto p : LineReference(-5, 3, 12, 3))
    expected.insert(p);
  for (auto p : LineReference(12, 3, 12, 50))
    if (p.second < kSize)
      expected.insert(p);
  std::erase_if(expected, [](auto p) { return p.first < 0; });
  EXPECT_EQ(Painted(s.canvas, kInk), expected);
}

TEST(GdiShapes, RectanglesCoverTheirBoxLessTheRightAndBottomEdges) {
  for (bool pen : {true, false}) {
    Sheet s(pen, true);
    // Columns 3 to 19 and rows 5 to 8 make 68 pixels. With the pen 38 are outline and 30 fill;
    // without it the fill takes all 68.
    ASSERT_TRUE(Rectangle(s.canvas.dc, 3, 5, 20, 9));
    Pixels outline, inside;
    for (int y = 5; y < 9; ++y)
      for (int x = 3; x < 20; ++x)
        (pen && (x == 3 || x == 19 || y == 5 || y == 8) ? outline : inside).insert({x, y});
    EXPECT_EQ(Painted(s.canvas, kInk), outline);
    EXPECT_EQ(Painted(s.canvas, kFill), inside);
  }
  Sheet one(true, true);
  // A box of one pixel is all outline and leaves the brush nothing.
  Rectangle(one.canvas.dc, 4, 4, 5, 5);
  EXPECT_EQ(Painted(one.canvas, kInk), (Pixels{{4, 4}}));
}

TEST(GdiShapes, PolygonsFillPixelCentresByTheEvenOddRuleUnderTheirOutline) {
  const std::vector<std::vector<POINT>> shapes = {
      {{2, 2}, {30, 6}, {18, 35}},                                     // triangle
      {{5, 5}, {35, 5}, {35, 30}, {5, 30}},                            // box
      {{20, 2}, {26, 36}, {3, 14}, {37, 14}, {14, 36}},                // star: its centre is outside
      {{4, 30}, {10, 4}, {16, 30}, {22, 4}, {28, 30}, {34, 4}, {36, 37}}, // saw teeth with 45-degree-free edges
      {{10, 10}, {20, 20}, {10, 30}, {0, 20}},                         // diamond: edges through pixel centres
  };
  for (const auto &shape : shapes) {
    // Filling and outlining are checked on separate sheets, because an outline would cover some of
    // the filled pixels that are compared.
    Sheet filled(false, true);
    ASSERT_TRUE(Polygon(filled.canvas.dc, shape.data(), int(shape.size())));
    Pixels inside;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (InsidePolygon(shape, x, y))
          inside.insert({x, y});
    EXPECT_EQ(Painted(filled.canvas, kFill), inside) << shape.size() << " corners";

    Sheet outlined(true, false);
    Polygon(outlined.canvas.dc, shape.data(), int(shape.size()));
    Pixels outline;
    // The modulo joins the last corner to the first, as Polygon closes the shape itself. Each side
    // leaves out its end, which the next side paints as its start.
    for (size_t i = 0; i < shape.size(); ++i)
      for (auto p : LineReference(shape[i].x, shape[i].y, shape[(i + 1) % shape.size()].x,
                                  shape[(i + 1) % shape.size()].y))
        outline.insert(p);
    EXPECT_EQ(Painted(outlined.canvas, kInk), outline) << shape.size() << " corners";
  }
}

TEST(GdiShapes, EllipsesFillTheirCentresAndOutlineTheBorder) {
  // The boxes of 1 by 1 and 2 by 1 pixels have no interior, so they must come out as outline only.
  // The last box fills the bitmap's width.
  const RECT boxes[] = {{2, 2, 38, 38}, {5, 10, 35, 20}, {10, 3, 17, 37}, {4, 4, 5, 5}, {6, 6, 8, 7}, {0, 0, 40, 39}};
  for (const RECT &b : boxes) {
    Sheet s(true, true);
    ASSERT_TRUE(Ellipse(s.canvas.dc, b.left, b.top, b.right, b.bottom));
    Pixels outline, inside;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        if (OnEllipseBorder(b.left, b.top, b.right, b.bottom, x, y))
          outline.insert({x, y});
        else if (InsideEllipse(b.left, b.top, b.right, b.bottom, x, y))
          inside.insert({x, y});
      }
    EXPECT_EQ(Painted(s.canvas, kInk), outline) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    EXPECT_EQ(Painted(s.canvas, kFill), inside) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
  }
}

TEST(GdiShapes, ArcsDrawTheBorderCounterClockwiseFromStartToEnd) {
  const struct {
    RECT box;
    POINT start, end;
  } cases[] = {
      {{2, 2, 38, 38}, {137, 20}, {20, -117}},  // a quarter: three o'clock to twelve
      {{2, 2, 38, 38}, {20, -117}, {137, 20}},  // the other three quarters
      {{4, 8, 36, 30}, {-70, 90}, {91, -35}},   // more than half, across the start of the circle
      {{2, 2, 38, 38}, {120, -60}, {120, -60}}, // the same point twice: the whole ellipse
      {{6, 3, 31, 36}, {-80, 17}, {50, 117}},
  };
  for (const auto &c : cases) {
    Sheet s(true, true);
    const RECT &b = c.box;
    // The start and end points lie far outside the box because only their direction from the
    // centre counts. In the first case the centre is (20,20), so (137,20) points right and
    // (20,-117) straight up.
    ASSERT_TRUE(Arc(s.canvas.dc, b.left, b.top, b.right, b.bottom, c.start.x, c.start.y, c.end.x, c.end.y));
    Pixels drawn = Painted(s.canvas, kInk);
    EXPECT_TRUE(Painted(s.canvas, kFill).empty()) << "arcs fill nothing";
    int64_t sumX = b.left + b.right, sumY = b.top + b.bottom; // doubled centre
    int checked = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        bool border = OnEllipseBorder(b.left, b.top, b.right, b.bottom, x, y);
        // Doubled offsets from the centre, with y negated to grow upward. In the first case start
        // becomes (234,0) and end (0,274), and pixel (32,7) becomes (25,25), which is inside the
        // quarter. Pixels off the border get side 0, so they must stay unpainted.
        int side = border ? SweepSide(2 * c.start.x - sumX, sumY - 2 * c.start.y, 2 * c.end.x - sumX,
                                      sumY - 2 * c.end.y, 2 * x + 1 - sumX, sumY - 2 * y - 1)
                          : 0;
        if (side < 0)
          continue;
        ++checked;
        EXPECT_EQ(drawn.count({x, y}) == 1, side == 1) << "pixel " << x << "," << y;
      }
    // Keeps the open answers from hollowing out the test: of the 1600 pixels at most 3 may have
    // been skipped.
    EXPECT_GT(checked, kSize * kSize - 4);
  }
}

TEST(GdiShapes, ClipRectanglesNarrowEveryKindOfDrawingUntilRemoved) {
  Sheet s(true, true);
  EXPECT_EQ(IntersectClipRect(s.canvas.dc, 10, 10, 30, 30), SIMPLEREGION);
  EXPECT_EQ(IntersectClipRect(s.canvas.dc, 0, 0, 20, 40), SIMPLEREGION); // now 10..20 x 10..30
  Rectangle(s.canvas.dc, 0, 0, kSize, kSize);
  s.canvas.Fill({0, 0, kSize, kSize}, kFill);
  SetPixel(s.canvas.dc, 5, 5, kInk);
  Canvas source(kSize, kSize);
  source.Fill({0, 0, kSize, kSize}, kInk);
  BitBlt(s.canvas.dc, 0, 25, kSize, 15, source.dc, 0, 0, SRCCOPY);
  // The clip leaves 10 by 20 pixels to paint, so 1400 stay paper. Pixels outside the clip are
  // still read here, as it limits drawing and not GetPixel.
  EXPECT_EQ(s.canvas.Count(kPaper, {0, 0, kSize, kSize}), kSize * kSize - 10 * 20);
  // The copy reaches rows 25 to 39, of which the clip lets rows 25 to 29 through: 10 columns by 5
  // rows.
  EXPECT_EQ(s.canvas.Count(kInk, {10, 25, 20, 30}), 50);
  EXPECT_EQ(GetPixel(s.canvas.dc, 5, 5), kPaper);
  EXPECT_EQ(IntersectClipRect(s.canvas.dc, 25, 0, 30, 5), NULLREGION);
  // A null region removes the clip altogether; without this the empty clip would block the fill of
  // pixel (0,0).
  SelectClipRgn(s.canvas.dc, nullptr);
  s.canvas.Fill({0, 0, 1, 1}, kFill);
  EXPECT_EQ(GetPixel(s.canvas.dc, 0, 0), kFill);
}

TEST(GdiShapes, MaskedCopyAndsAMonochromeMaskThenOrsThePicture) {
  Canvas screen(4, 1), picture(4, 1);
  screen.Fill({0, 0, 4, 1}, RGB(10, 20, 30));
  picture.Fill({0, 0, 4, 1}, RGB(0, 0, 0));
  picture.Fill({1, 0, 3, 1}, RGB(200, 100, 50));
  const BYTE bits[2] = {0x90, 0}; // 1 = transparent at x 0 and 3, rows padded to 16 bits
  HBITMAP mask = CreateBitmap(4, 1, 1, 1, bits);
  HDC maskDc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(maskDc, mask);
  // When a one-bit source is copied to colour, 0 bits take the destination's text colour and 1
  // bits its background colour. Black then clears a pixel under AND, and white keeps it.
  SetTextColor(screen.dc, RGB(0, 0, 0));
  SetBkColor(screen.dc, RGB(255, 255, 255));
  ASSERT_TRUE(BitBlt(screen.dc, 0, 0, 4, 1, maskDc, 0, 0, SRCAND));
  // The picture is black where the mask is transparent, so OR leaves the screen alone at x 0 and
  // 3. At x 1 and 2 the AND has left black, and the picture's colour comes through unchanged.
  ASSERT_TRUE(BitBlt(screen.dc, 0, 0, 4, 1, picture.dc, 0, 0, SRCPAINT));
  EXPECT_EQ(GetPixel(screen.dc, 0, 0), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(screen.dc, 1, 0), RGB(200, 100, 50));
  EXPECT_EQ(GetPixel(screen.dc, 2, 0), RGB(200, 100, 50));
  EXPECT_EQ(GetPixel(screen.dc, 3, 0), RGB(10, 20, 30));
  EXPECT_FALSE(BitBlt(screen.dc, 0, 0, 4, 1, picture.dc, 0, 0, 0x00660046u)) << "other raster operations";
  SelectObject(maskDc, old);
  DeleteDC(maskDc);
  DeleteObject(mask);
}

TEST(GdiShapes, DeviceBitmapsComeFromAndGoBackToDeviceIndependentRows) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } mono{{sizeof(BITMAPINFOHEADER), 10, -2, 1, 1, BI_RGB, 0, 0, 0, 2, 0}, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
  // The negative height in the header puts the top row first. 0xA0 0x40 sets pixels 0, 2 and 9 of
  // that row, and 0x01 0xC0 sets 7, 8 and 9 of the next.
  const BYTE rows[8] = {0xA0, 0x40, 0, 0, 0x01, 0xC0, 0, 0}; // 10 pixels a row, 4-byte rows
  auto *info = reinterpret_cast<BITMAPINFO *>(&mono);
  HBITMAP bitmap = CreateDIBitmap(nullptr, &mono.header, CBM_INIT, rows, info, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  BITMAP b{};
  GetObjectW(bitmap, sizeof b, &b);
  EXPECT_EQ(b.bmBitsPixel, 1);
  BYTE back[8] = {};
  EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 2, back, info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(std::vector<BYTE>(back, back + 8), std::vector<BYTE>(rows, rows + 8));
  // The same bits as 32-bit rows, bottom row first.
  BITMAPINFO wide{{sizeof(BITMAPINFOHEADER), 10, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
  // The filler matches neither expected colour, so a pixel that GetDIBits failed to write would be
  // noticed.
  std::vector<uint32_t> pixels(20, 0xDEADBEEF);
  EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 2, pixels.data(), &wide, DIB_RGB_COLORS), 2);
  // With a positive height the top row comes second, so it starts at index 10 and the bottom row
  // takes 0 to 9.
  EXPECT_EQ(pixels[10 + 0], 0xFFFFFFu);
  EXPECT_EQ(pixels[10 + 1], 0u);
  EXPECT_EQ(pixels[10 + 2], 0xFFFFFFu);
  EXPECT_EQ(pixels[7], 0xFFFFFFu);
  EXPECT_EQ(pixels[9], 0xFFFFFFu);
  EXPECT_EQ(pixels[6], 0u);
  DeleteObject(bitmap);
}

TEST(GdiShapes, IconsKeepCopiesAndNeedAMask) {
  HBITMAP colour = CreateBitmap(2, 2, 1, 32, nullptr), mask = CreateBitmap(2, 2, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, nullptr, colour};
  EXPECT_EQ(CreateIconIndirect(&info), nullptr);
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  // Deleting the originals first shows that the icon has bitmaps of its own to hand out.
  DeleteObject(colour);
  DeleteObject(mask);
  ICONINFO out{};
  ASSERT_TRUE(GetIconInfo(icon, &out));
  BITMAP b{};
  EXPECT_EQ(GetObjectW(out.hbmColor, sizeof b, &b), int(sizeof b));
  EXPECT_EQ(b.bmWidth, 2);
  // The bitmaps from GetIconInfo belong to the caller and are deleted apart from the icon.
  EXPECT_TRUE(DeleteObject(out.hbmColor));
  EXPECT_TRUE(DeleteObject(out.hbmMask));
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));
}
