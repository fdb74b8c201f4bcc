/*
 * Paints Mancala's pictures pixel by pixel in memory and hands them to a package as views.
 * BuildMancalaViews drives it: the helpers each fill a Canvas, AddCel appends it to a TEX, and the
 * free function Put stores that under its view number. The board and the highlight rings both take
 * their positions from Pit(), so they stay aligned. Errors travel up as texts, and the first one
 * ends the build.
 */
#include "mancala.h"
#include "argbcel.h"
#include "fonts.h"
#include "mancala/rules/MancalaPits.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace discbuilder {
namespace {
using namespace mancala;
// Board and Ring share kPitR, so a new radius moves the rings too. A lifted stone's shadow reaches
// 17 + 9.5 = 26.5, which still fits the 30-pixel cel.
const int kBoardW = 614, kBoardH = 236, kPitR = 29, kStoneCel = 30;
const uint32_t kWood = 0xC8965A, kWoodEdge = 0x5E3F1E, kPitFill = 0x7A4E26, kPitRim = 0x4A2E12, kPlate = 0xF4E8CC;
// Twelve stone colours a person can tell apart, light and dark ones mixed.
const uint32_t kStoneColours[12] = {0xD03028, 0xF08C1C, 0xF0D030, 0x3C9C3C, 0x1C8C8C, 0x2C5CC8,
                                    0x8040B0, 0xE878B0, 0xF0F0E8, 0x505058, 0x8C5A30, 0x60C8F0};

struct Canvas {
  int w, h;
  std::vector<uint32_t> px; // 0xAARRGGBB, alpha 0 transparent
  Canvas(int width, int height) : w(width), h(height), px(size_t(width * height), 0) {}
  // Drops pixels outside the canvas, so shapes may overhang its edges. Whatever it writes becomes
  // opaque, even colour 0, which Ring has to undo.
  void Put(int x, int y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < w && y < h)
      px[size_t(y * w + x)] = 0xFF000000u | rgb;
  }
  // Every pixel within r of the vertical segment (x, top)-(x, bottom).
  template <class F> void Capsule(double x, double top, double bottom, double r, F colour) {
    for (int y = int(top - r - 1); y <= int(bottom + r + 1); ++y)
      for (int xx = int(x - r - 1); xx <= int(x + r + 1); ++xx) {
        // The pixel's centre is clamped to the segment: rows beyond an end measure to that end and
        // give round caps, rows between measure sideways only. With top equal to bottom the shape
        // is a circle.
        const double cy = y + 0.5 < top ? top : y + 0.5 > bottom ? bottom : y + 0.5;
        const double d = std::hypot(xx + 0.5 - x, y + 0.5 - cy);
        if (d <= r)
          Put(xx, y, colour(d));
      }
  }
};




// The letters the landing label names, on the board's margins: A the top row, B the
// bottom seat's store, C the bottom row, D the top seat's store.
std::string Letter(Canvas &c, char letter, int centreX, int centreY) {
  const RenderedLine line = RenderLine(FontFolder() / "DejaVuSans-Bold.ttf", 11, 0x3A2410, std::string(1, letter));
  if (!line.error.empty())
    return line.error;
  for (int y = 0; y < line.height; ++y)
    for (int x = 0; x < line.width; ++x) {
      const size_t i = 4 * size_t(y * line.width + x);
      const int px = centreX - line.width / 2 + x, py = centreY - line.height / 2 + y;
      if (line.rgba[i + 3] > 0 && px >= 0 && py >= 0 && px < c.w && py < c.h) {
        // The canvas keeps no partial alpha, so the soft edges of the glyph are blended here with
        // the wood already painted; the board must therefore come first.
        const uint32_t under = c.px[size_t(py * c.w + px)] & 0xFFFFFF;
        c.Put(px, py, Mix(under, 0x3A2410, line.rgba[i + 3] / 255.0));
      }
    }
  return {};
}

Canvas Board() {
  Canvas c(kBoardW, kBoardH);
  for (int y = 0; y < kBoardH; ++y)
    for (int x = 0; x < kBoardW; ++x) {
      // Distance outside a rectangle inset by 18 pixels, which rounds the corners: x = 0 gives 18,
      // x = 18 to 595 gives 0, x = 613 gives 18. The corner pixel (0, 0) has d of about 25.5 and
      // stays transparent; along a straight side the three outer pixels (18, 17, 16) form the
      // edge.
      const int dx = std::max({0, 18 - x, x - (kBoardW - 19)}), dy = std::max({0, 18 - y, y - (kBoardH - 19)});
      const double d = std::hypot(dx, dy);
      if (d > 18)
        continue;
      const double grain = 0.06 * std::sin(y * 0.35 + std::sin(x * 0.02) * 3);
      c.Put(x, y, d > 15 ? kWoodEdge : Mix(kWood, 0x000000, 0.05 + grain));
    }
  for (int p = 0; p < kPits; ++p) {
    const PitGeometry &g = Pit(p);
    // The outer 3 pixels are the rim; inside it the shading weight falls from 0.35 on the middle
    // line to about 0.04 beside the rim, so the pit looks hollow.
    c.Capsule(g.x, g.top, g.bottom, kPitR, [](double d) {
      return d > kPitR - 3 ? kPitRim : Mix(kPitFill, 0x000000, 0.35 * (1 - d / kPitR));
    });
    // A plate under the pit's count, so its digits read on the wood.
    for (int y = g.labelY; y < g.labelY + 14; ++y)
      for (int x = g.labelX + 2; x < g.labelX + 24; ++x)
        c.Put(x, y, (y == g.labelY || y == g.labelY + 13 || x == g.labelX + 2 || x == g.labelX + 23) ? kWoodEdge
                                                                                                      : kPlate);
  }
  return c;
}

std::string AddLetters(Canvas &c) {
  for (const auto &[letter, x, y] : {std::tuple{'A', 28, 65}, std::tuple{'D', 28, 117}, std::tuple{'C', 28, 170},
                                     std::tuple{'B', 591, 117}}) {
    const std::string error = Letter(c, letter, x, y);
    if (!error.empty())
      return error;
  }
  return {};
}

// A stone: colour by view, shape by family (roundness and markings), turn by variant.
Canvas Stone(int colour, int family, int variant, bool lifted) {
  Canvas c(kStoneCel, kStoneCel);
  const uint32_t base = lifted ? Mix(kStoneColours[colour], 0xFFFFFF, 0.3) : kStoneColours[colour];
  const uint32_t edge = Mix(kStoneColours[colour], 0x000000, 0.55);
  // The nine families are three outlines times three markings: family 5 has 5 % 3 = 2, an aspect
  // of 0.76, and 5 / 3 = 1, the stripe. A variant turns the stone by 22.5 degrees.
  const double aspect = 1.0 - 0.12 * (family % 3), angle = variant * M_PI / 8;
  const double rx = lifted ? 9.5 : 8.5, ry = rx * aspect;
  const double cx = 15, cy = lifted ? 14 : 15;
  // Painted before the stone, which then covers all but the part showing at the lower right.
  if (lifted) // the shadow of a lifted stone
    for (int y = 0; y < kStoneCel; ++y)
      for (int x = 0; x < kStoneCel; ++x) {
        const double u = (x + 0.5 - cx - 2), v = (y + 0.5 - cy - 3);
        if (u * u / (rx * rx) + v * v / (rx * rx) <= 1)
          c.Put(x, y, 0x202020);
      }
  for (int y = 0; y < kStoneCel; ++y)
    for (int x = 0; x < kStoneCel; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Turns the offset into the stone's own axes, u along the longer one, so the outline and
      // markings rotate together.
      const double u = dx * std::cos(angle) + dy * std::sin(angle), v = -dx * std::sin(angle) + dy * std::cos(angle);
      // 0 at the centre and 1 on the outline. The edge colour starts at 0.72, about 85% of the way
      // out, and the markings stop there to keep the outline whole.
      const double e = u * u / (rx * rx) + v * v / (ry * ry);
      if (e > 1)
        continue;
      uint32_t p = e > 0.72 ? edge : Mix(base, 0x000000, 0.25 * e);
      // Markings: none, a stripe or a spot, turned with the stone.
      const int mark = family / 3;
      if (e <= 0.72 && mark == 1 && std::abs(v) < 1.3)
        p = Mix(base, 0xFFFFFF, 0.45);
      if (e <= 0.72 && mark == 2 && (u - 2) * (u - 2) + v * v < 5)
        p = Mix(base, 0x000000, 0.45);
      // The shine, up and to the left.
      if ((dx + 3) * (dx + 3) + (dy + 3) * (dy + 3) < 5)
        p = Mix(p, 0xFFFFFF, 0.6);
      // The shine was tested on dx and dy, not u and v, so the light stays in place whatever the
      // turn.
      c.Put(x, y, p);
    }
  return c;
}

// A highlight cel: a ring around the pit, drawn from the highlight's own corner.
Canvas Ring(int pit, uint32_t colour) {
  const PitGeometry &g = Pit(pit);
  const double x = g.x - g.highlightX, top = g.top - g.highlightY, bottom = g.bottom - g.highlightY;
  Canvas c(int(x + kPitR + 8), int(bottom + kPitR + 8));
  // Colours only distances from 28 to 32. The 0 returned further in is stored as opaque black,
  // which the loop below clears to transparent; a highlight colour of black would vanish as well.
  c.Capsule(x, top, bottom, kPitR + 3, [&](double d) { return d >= kPitR - 1 ? colour : 0; });
  for (uint32_t &p : c.px)
    if ((p & 0xFFFFFF) == 0)
      p = 0;
  return c;
}
} // namespace

// An error leaves the views added so far in `packages`; RunSteps then returns before it calls
// Finish.
std::string BuildMancalaViews(Packages &packages, const std::filesystem::path &package) {
  std::string error;
  {
    TEX board;
    Canvas picture = Board();
    if (!(error = AddLetters(picture)).empty())
      return error;
    AddCel(board, picture);
    if (!(error = Put(packages, package, kBoardView, board)).empty())
      return error;
  }
  for (int colour = 0; colour < 12; ++colour)
    for (int lifted = 0; lifted < 2; ++lifted) {
      // The loop order makes the cel number, so family must stay outside variant: family 5,
      // variant 3 is cel 43.
      TEX stones; // cel = variant + 8 x family
      for (int family = 0; family < 9; ++family)
        for (int variant = 0; variant < 8; ++variant)
          AddCel(stones, Stone(colour, family, variant, lifted != 0));
      // Plain and lifted looks alternate: colour 4 lifted is kFirstStoneView + 9, and the twelve
      // colours take 24 numbers in a row.
      if (!(error = Put(packages, package, uint32_t(kFirstStoneView + 2 * colour + lifted), stones)).empty())
        return error;
    }
  for (const auto &[view, colour] : {std::pair{kSowHighlightView, 0x50E070u}, std::pair{kPitHighlightView, 0xFFE040u}}) {
    TEX rings;
    for (int p = 0; p < kPits; ++p)
      AddCel(rings, Ring(p, colour));
    if (!(error = Put(packages, package, uint32_t(view), rings)).empty())
      return error;
  }
  return {};
}
} // namespace discbuilder
