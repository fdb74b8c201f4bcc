#include "yacht.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"
#include "yacht/rules/YachtConstants.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace discbuilder {
namespace {
const uint32_t kIvory = 0xFBF8EE, kEdge = 0x404040, kPip = 0x181818, kShade = 0xD8D2C0, kCup = 0x7A4A26,
               kCupRim = 0xB07840, kCupDark = 0x4E2E16, kKeptEdge = 0xC02020;

struct Canvas {
  int w, h;
  std::vector<uint32_t> px; // 0xAARRGGBB, alpha 0 transparent
  Canvas(int width, int height) : w(width), h(height), px(size_t(width * height), 0) {}
  void Put(int x, int y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < w && y < h)
      px[size_t(y * w + x)] = 0xFF000000u | rgb;
  }
  void Disc(double cx, double cy, double r, uint32_t rgb) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
        if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
          Put(x, y, rgb);
  }
};

// A die of side s turned by angle (radians) around (cx, cy), showing face (1..6).
void Die(Canvas &c, double cx, double cy, double s, double angle, int face, uint32_t edge) {
  const double ca = std::cos(angle), sa = std::sin(angle), half = s / 2, round = s * 0.18;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
      const double qu = std::fabs(u) - (half - round), qv = std::fabs(v) - (half - round);
      const double outside = std::hypot(std::max(qu, 0.0), std::max(qv, 0.0)) + std::min(std::max(qu, qv), 0.0) - round;
      if (outside > 0)
        continue;
      const bool rim = outside > -1.3;
      const bool shade = !rim && (u > half - 3.5 || v > half - 3.5);
      c.Put(x, y, rim ? edge : shade ? kShade : kIvory);
    }
  const double a = s * 0.27, r = s * 0.095 + 0.4;
  auto pip = [&](double u, double v) { c.Disc(cx + u * ca - v * sa, cy + u * sa + v * ca, r, kPip); };
  if (face % 2 == 1)
    pip(0, 0);
  if (face >= 2)
    pip(-a, -a), pip(a, a);
  if (face >= 4)
    pip(a, -a), pip(-a, a);
  if (face == 6)
    pip(-a, 0), pip(a, 0);
}

// The cup: a tapered beaker with its mouth at the top, turned by angle around the bottom's
// middle (bx, by); the top faces of the dice it holds show in the mouth.
void Cup(Canvas &c, double bx, double by, double angle, int dice) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double height = 64, bottom = 20, top = 27;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const double dx = x + 0.5 - bx, dy = y + 0.5 - by;
      const double u = dx * ca + dy * sa, v = -dx * sa + dy * ca; // v < 0 up the cup
      if (v > 0 || v < -height)
        continue;
      const double halfWidth = bottom + (top - bottom) * (-v / height);
      if (std::fabs(u) > halfWidth)
        continue;
      const bool rim = v < -height + 6;
      const bool side = std::fabs(u) > halfWidth - 4;
      c.Put(x, y, rim ? kCupRim : side ? kCupDark : kCup);
    }
  for (int d = 0; d < dice; ++d) { // the dice peek over the rim
    const double u = -18 + 9 * d, v = -height - 4 - (d % 2) * 3;
    const double x = bx + u * ca - v * sa, y = by + u * sa + v * ca;
    Die(c, x, y, 12, angle + 0.3 * d, 1 + (d * 2) % 6, kEdge);
  }
}

void AddCel(TEX &tex, Canvas &c) {
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * c.px.size());
  for (uint32_t p : c.px)
    for (uint8_t v : {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)})
      rgba.push_back(v);
  tex.AddImage(rgba.data(), c.w, c.h, 4, true, true);
}

std::string Put(Packages &packages, const std::filesystem::path &package, int number, TEX &tex) {
  return packages.Add(package, kResTEX, uint32_t(number), SerializedSprite(tex));
}

bool IsKeptView(int view) { return view == 2117 || view == 2119 || view == 2121 || view == 2123; }
} // namespace

std::string BuildYachtViews(Packages &packages, const std::filesystem::path &package) {
  using namespace yacht;
  std::string error;
  // Resting dice: near the table's middle the largest, far the smallest; a kept view marks
  // its rim in red so kept dice stand apart from the ones in play.
  const struct {
    int base, side;
  } kRest[] = {{kNearView, 30}, {kMiddleView, 28}, {kFarView, 24}};
  for (const auto &rest : kRest)
    for (int p = 0; p < kNumPaths; ++p) {
      TEX tex;
      const int view = rest.base + p;
      for (int face = 1; face <= 6; ++face) {
        Canvas c(rest.side, rest.side);
        Die(c, rest.side / 2.0, rest.side / 2.0, rest.side, 0, face, IsKeptView(view) ? kKeptEdge : kEdge);
        AddCel(tex, c);
      }
      if (!(error = Put(packages, package, view, tex)).empty())
        return error;
    }
  // Flying dice: each path tumbles its own way, one cel a step of the path.
  for (int p = 0; p < kNumPaths; ++p) {
    TEX tex;
    for (int cel = 0; cel < kPathPoints; ++cel) {
      Canvas c(36, 36);
      const double angle = (p % 2 ? -1 : 1) * cel * 0.45 + p;
      Die(c, 18, 18, 26 - (cel % 3), angle, 1 + (cel + p) % 6, kEdge);
      AddCel(tex, c);
    }
    if (!(error = Put(packages, package, kFlyingView + p, tex)).empty())
      return error;
  }
  // The cup holding n dice: it shakes (frames 0 to 17), then tips towards the table and
  // throws (18 to 21). Its canvas puts the mouth where the throw paths start.
  for (int n = 1; n <= kNumDice; ++n) {
    TEX tex;
    for (int frame = 0; frame < 22; ++frame) {
      Canvas c(300, 160);
      const double shake = frame < 18 ? 0.18 * std::sin(frame * 1.7) : 0.45 + 0.3 * (frame - 18);
      Cup(c, 170, 110, shake + 0.35, frame < 18 ? n : 0);
      AddCel(tex, c);
    }
    if (!(error = Put(packages, package, kCupView + n, tex)).empty())
      return error;
  }
  return {};
}
} // namespace discbuilder
