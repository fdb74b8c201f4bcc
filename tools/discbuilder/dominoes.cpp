/*
 * Draws the pictures of a domino set in code and adds them to a package as views. Each view is
 * built in its own block: shapes are painted on a Canvas, AddCel puts the canvas into a TEX, and
 * Put hands that TEX to the package under its view number. Face and Back compose the shared canvas
 * primitives, so a change to either alters several views at once. The order in which cels are
 * added matters, since the cel layouts noted at each block rest on it.
 */
#include "dominoes.h"
#include "argbcel.h"
#include "dominoes/rules/DomBones.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace discbuilder {
namespace {
const uint32_t kIvory = 0xF4EEDC, kEdge = 0x3A3026, kPip = 0x1A1A1A, kBack = 0x8C2A22, kBackRim = 0xE0C8A0,
               kMarker = 0xF0D040;

// A pixel starts at 0, fully transparent, and becomes opaque once painted, so whatever a shape
// leaves untouched stays see-through. Every shape goes through Put, which drops pixels outside the
// canvas; shapes may therefore overhang the edge.
struct Canvas {
  int w, h;
  std::vector<uint32_t> px; // 0xAARRGGBB, alpha 0 transparent
  Canvas(int width, int height) : w(width), h(height), px(size_t(width * height), 0) {}
  void Put(int x, int y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < w && y < h)
      px[size_t(y * w + x)] = 0xFF000000u | rgb;
  }
  void Fill(int x0, int y0, int ww, int hh, uint32_t rgb) {
    for (int y = y0; y < y0 + hh; ++y)
      for (int x = x0; x < x0 + ww; ++x)
        Put(x, y, rgb);
  }
  void Frame(int x0, int y0, int ww, int hh, uint32_t rgb) {
    for (int x = x0; x < x0 + ww; ++x)
      Put(x, y0, rgb), Put(x, y0 + hh - 1, rgb);
    for (int y = y0; y < y0 + hh; ++y)
      Put(x0, y, rgb), Put(x0 + ww - 1, y, rgb);
  }
  void Disc(double cx, double cy, double r, uint32_t rgb) {
    // The box reaches one pixel beyond the radius because int() cuts fractions off; the test on
    // pixel centres then decides the real outline.
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
        if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
          Put(x, y, rgb);
  }
};

// Pip places in a square half of side s, by the pip count.
void Pips(Canvas &c, int x0, int y0, int s, int pips) {
  // The 0.6 keeps pips readable on small faces: a half of 24 gives radius 2.76, a half of 12 gives
  // 1.68.
  const double a = s * 0.25, m = s * 0.5, b = s * 0.75, r = s * 0.09 + 0.6;
  auto at = [&](double x, double y) { c.Disc(x0 + x, y0 + y, r, kPip); };
  // The tests add up: 5 draws the centre and both diagonals, 6 draws both diagonals and the middle
  // pair, and 0 draws nothing.
  if (pips % 2 == 1)
    at(m, m);
  if (pips >= 2)
    at(a, a), at(b, b);
  if (pips >= 4)
    at(b, a), at(a, b);
  if (pips == 6)
    at(a, m), at(b, m);
}

// A face: upright (first pips on top) or lying (first pips on the left).
void Face(Canvas &c, int x0, int y0, int half, bool upright, int first, int second) {
  const int w = upright ? half : 2 * half, h = upright ? 2 * half : half;
  c.Fill(x0, y0, w, h, kIvory);
  c.Frame(x0, y0, w, h, kEdge);
  if (upright) {
    // The dividing line stops 3 pixels short of either side and lies on the first row of the
    // second half.
    for (int x = x0 + 3; x < x0 + w - 3; ++x)
      c.Put(x, y0 + half, kEdge);
    Pips(c, x0, y0, half, first);
    Pips(c, x0, y0 + half, half, second);
  } else {
    for (int y = y0 + 3; y < y0 + h - 3; ++y)
      c.Put(x0 + half, y, kEdge);
    Pips(c, x0, y0, half, first);
    Pips(c, x0 + half, y0, half, second);
  }
}

void Back(Canvas &c, int x0, int y0, int w, int h) {
  c.Fill(x0, y0, w, h, kBack);
  c.Frame(x0, y0, w, h, kEdge);
  // The inset of 2 leaves one pixel of the back's colour between the dark edge and the rim.
  c.Frame(x0 + 2, y0 + 2, w - 4, h - 4, kBackRim);
}


// The face cel of a bone and orientation (0, 2 upright with end A at the top or the
// bottom; 1, 3 lying with end A at the left or the right).
Canvas FaceCel(int number, int orientation) {
  const int low = dom::LowPip(number), high = dom::HighPip(number);
  const bool upright = orientation % 2 == 0;
  Canvas c(upright ? 24 : 48, upright ? 48 : 24);
  // End A carries the low pip. For a bone with pips 2 and 5, orientations 0 and 1 put 2 first,
  // while 2 and 3 put 5 first.
  const bool aFirst = orientation == 0 || orientation == 1;
  Face(c, 0, 0, 24, upright, aFirst ? low : high, aFirst ? high : low);
  return c;
}

// Even-odd test: each edge crossed to the right of the point flips the answer. Comparing with > on
// both ends skips level edges, so the division never meets a zero height.
bool Inside(const double (&q)[4][2], double x, double y) {
  bool in = false;
  for (int i = 0, j = 3; i < 4; j = i++)
    if ((q[i][1] > y) != (q[j][1] > y) && x < (q[j][0] - q[i][0]) * (y - q[i][1]) / (q[j][1] - q[i][1]) + q[i][0])
      in = !in;
  return in;
}

} // namespace

// Returns an empty string on success, or the first error from Put, after which no later view is
// built.
std::string BuildDominoesViews(Packages &packages, const std::filesystem::path &package) {
  std::string error;
  {
    TEX faces; // 2036: number * 4 + orientation, the spare at 52
    for (int cel = 0; cel < 113; ++cel) {
      // Cel 52 repeats cel 51, and later cels sit one higher than number * 4 + orientation: bone
      // 13 upright is k = 52 but cel 53. The last, cel 112, is k = 111, bone 27 in orientation 3.
      const int k = cel < 52 ? cel : cel == 52 ? 51 : cel - 1;
      AddCel(faces, FaceCel(k / 4, k % 4));
    }
    if (!(error = Put(packages, package, dom::kFaceView, faces)).empty())
      return error;
  }
  {
    TEX backs; // 2037: the heap's backs turned in sixteen steps
    for (int cel = 0; cel < dom::kNumRotatedBacks; ++cel) {
      Canvas c(60, 60);
      double q[4][2];
      for (int k = 0; k < 4; ++k)
        q[k][0] = dom::CornerX(cel, k), q[k][1] = dom::CornerY(cel, k);
      double inner[4][2];
      // The midpoint of a diagonal serves as the centre, and pulling the corners to 0.8 of their
      // distance from it leaves a rim that turns with the bone.
      const double cx = (q[0][0] + q[2][0]) / 2, cy = (q[0][1] + q[2][1]) / 2;
      for (int k = 0; k < 4; ++k)
        inner[k][0] = cx + (q[k][0] - cx) * 0.8, inner[k][1] = cy + (q[k][1] - cy) * 0.8;
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
          if (Inside(q, x + 0.5, y + 0.5))
            c.Put(x, y, Inside(inner, x + 0.5, y + 0.5) ? kBack : kBackRim);
      AddCel(backs, c);
    }
    if (!(error = Put(packages, package, dom::kRotatedBackView, backs)).empty())
      return error;
  }
  {
    TEX yard; // 2038: a small back, upright then lying
    // The canvas is larger than the back, leaving a transparent margin of 2 pixels on the left and
    // 1 on the other sides.
    Canvas up(17, 30), lying(31, 16);
    Back(up, 2, 1, 14, 28);
    Back(lying, 2, 1, 28, 14);
    AddCel(yard, up);
    AddCel(yard, lying);
    if (!(error = Put(packages, package, dom::kBoneyardView, yard)).empty())
      return error;
  }
  {
    TEX marker; // 2040: the target marker, upright then lying
    for (int cel = 0; cel < 2; ++cel) {
      Canvas c(cel ? 48 : 24, cel ? 24 : 48);
      c.Frame(0, 0, c.w, c.h, kMarker);
      // The second frame thickens the outline to 2 pixels; the middle stays transparent.
      c.Frame(1, 1, c.w - 2, c.h - 2, kMarker);
      AddCel(marker, c);
    }
    if (!(error = Put(packages, package, dom::kMarkerView, marker)).empty())
      return error;
  }
  {
    TEX small; // 2041: the score dialog's faces, one cel a bone
    for (int n = 0; n < dom::kNumBones; ++n) {
      Canvas c(12, 24);
      Face(c, 0, 0, 12, true, dom::LowPip(n), dom::HighPip(n));
      AddCel(small, c);
    }
    if (!(error = Put(packages, package, dom::kSmallFaceView, small)).empty())
      return error;
  }
  {
    TEX fan; // 2042: a hidden hand's bones, fourteen shades of the fan
    for (int cel = 0; cel < 14; ++cel) {
      Canvas c(18, 34);
      Back(c, 0, 0, 18, 34);
      AddCel(fan, c);
    }
    if (!(error = Put(packages, package, dom::kHiddenHandView, fan)).empty())
      return error;
  }
  {
    TEX hand; // 7441: the back of a hand bone, upright then lying
    Canvas up(24, 48), lying(48, 24);
    Back(up, 0, 0, 24, 48);
    Back(lying, 0, 0, 48, 24);
    AddCel(hand, up);
    AddCel(hand, lying);
    if (!(error = Put(packages, package, dom::kHandBackView, hand)).empty())
      return error;
  }
  return {};
}
} // namespace discbuilder
