#include "backgammonthrow.h"
#include "drawing.h"
#include "platform/restype.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace discbuilder {
namespace {
const double kPi = 3.14159265358979323846;
const int kCupFrames = 29, kWhiteFrames = 19, kBrownFrames = 15;
const char *kCupRim = "503020", *kCupBody = "7A4A30";

struct Colours {
  const char *edge, *face, *pip;
};
const Colours kWhite{"202020", "F8F8F0", "202020"}, kBrown{"F8F0E0", "7A4A22", "F8F0E0"};

// Pip centres of a face on a unit square, -1 to 1 in both directions.
std::vector<std::pair<double, double>> Pips(int face) {
  const double a = 0.55;
  switch (face) {
  case 1: return {{0, 0}};
  case 2: return {{-a, -a}, {a, a}};
  case 3: return {{-a, -a}, {0, 0}, {a, a}};
  case 4: return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
  case 5: return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
  default: return {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}};
  }
}

void Quad(std::ostringstream &out, const double (&x)[4], const double (&y)[4], const char *colour) {
  out << "quad";
  for (int i = 0; i < 4; ++i) out << ' ' << std::lround(x[i]) << ' ' << std::lround(y[i]);
  out << ' ' << colour << '\n';
}

// A square of side `side` about (cx, cy) turned by `angle`, with the face's pips; `squash`
// flattens it upright (a die seen edge-on while it tumbles).
void Die(std::ostringstream &out, double cx, double cy, double side, double angle, double squash, int face,
         const Colours &c) {
  const double cs = std::cos(angle), sn = std::sin(angle);
  auto corners = [&](double half, double (&x)[4], double (&y)[4]) {
    const double u[4] = {-1, 1, 1, -1}, v[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      x[i] = cx + (u[i] * cs - v[i] * sn) * half;
      y[i] = cy + (u[i] * sn + v[i] * cs) * half * squash;
    }
  };
  double x[4], y[4];
  corners(side / 2, x, y);
  Quad(out, x, y, c.edge);
  corners(side / 2 - 1.5, x, y);
  Quad(out, x, y, c.face);
  const double r = std::max(1.5, side / 9);
  for (const auto &[u, v] : Pips(face)) {
    const double px = cx + (u * cs - v * sn) * side * 0.34, py = cy + (u * sn + v * cs) * side * 0.34 * squash;
    const double ry = std::max(1.0, r * squash);
    out << "disc " << std::lround(px - r) << ' ' << std::lround(py - ry) << ' ' << std::lround(2 * r) << ' '
        << std::lround(2 * ry) << ' ' << c.pip << '\n';
  }
}

// Frame n of a tumbling die: turned a little further each frame, showing a changing face and
// flattening as it rolls over, the last frame nearly at rest.
std::string FlyingDie(int frames, const Colours &c, int seed) {
  std::ostringstream out;
  out << "size 30 30\n";
  for (int n = 0; n < frames; ++n) {
    const double left = 1.0 - double(n) / (frames - 1);
    const double angle = (seed * 0.7 + n * 0.9) * left;
    const double squash = 1.0 - 0.45 * std::abs(std::sin(n * 1.3 + seed)) * left;
    out << "cel\n";
    Die(out, 15, 15, 20, angle, squash, (n * 5 + seed) % 6 + 1, c);
  }
  return out.str();
}

std::string LandedDie(const Colours &c, double angle) {
  std::ostringstream out;
  out << "size 26 26\n";
  for (int face = 1; face <= 6; ++face) {
    out << "cel\n";
    Die(out, 12, 12, 20, angle, 1.0, face, c);
  }
  return out.str();
}

// How far the cup leans in frame n (towards the board when positive): upright while it is
// lifted, rocking while it is shaken, tipped right over as the dice leave, then upright again.
double CupLean(int n) {
  if (n < 5) return 0;
  if (n < 18) return (n % 2 ? 1 : -1) * 0.12;
  if (n < 23) return 0.9 - 0.2 * std::abs(n - 20);
  return 0.5 * (kCupFrames - 1 - n) / (kCupFrames - 24);
}

// Cel 0 is the cup at rest with its label; the other frames lean inside the same box, the
// left cup's mouth towards the right and the right cup's towards the left.
std::string Cup(bool left) {
  std::ostringstream out;
  out << "size 64 80\n";
  for (int n = 0; n < kCupFrames; ++n) {
    out << "cel\n";
    const double lean = CupLean(n) * (left ? 1 : -1);
    if (lean == 0) {
      out << "rect 0 0 62 78 " << kCupRim << '\n';
      out << "rect 4 4 54 70 " << kCupBody << (n == 0 ? " Roll" : "") << '\n';
      continue;
    }
    const double w = 62, h = 78, cs = std::cos(lean), sn = std::sin(lean);
    const double scale = std::min({1.0, 62 / (w * std::abs(cs) + h * std::abs(sn)), 78 / (w * std::abs(sn) + h * std::abs(cs))});
    auto corners = [&](double inset, double (&x)[4], double (&y)[4]) {
      const double u[4] = {-1, 1, 1, -1}, v[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        const double du = u[i] * (w / 2 - inset) * scale, dv = v[i] * (h / 2 - inset) * scale;
        x[i] = 31 + du * cs - dv * sn;
        y[i] = 39 + du * sn + dv * cs;
      }
    };
    double x[4], y[4];
    corners(0, x, y);
    Quad(out, x, y, kCupRim);
    corners(4, x, y);
    Quad(out, x, y, kCupBody);
  }
  return out.str();
}

std::string Add(Packages &packages, const std::filesystem::path &package, uint32_t number, const std::string &text) {
  std::string error;
  const std::vector<uint8_t> sprite = MakeDrawnSprite(text, error);
  if (sprite.empty()) return "view " + std::to_string(number) + ": " + error;
  return packages.Add(package, kResTEX, number, sprite);
}
} // namespace

std::string BuildBackgammonThrowViews(Packages &packages, const std::filesystem::path &package) {
  struct View {
    uint32_t number;
    std::string text;
  };
  // Flying dice: left half 2064/2065 white and 2291/2292 brown, right half 2098/2100 brown
  // and 2293/2294 white; landed dice: left 2071/2072 white and 2295/2296 brown, right
  // 2099/2101 brown and 2297/2298 white.
  const View views[] = {
      {2063, Cup(true)},
      {2097, Cup(false)},
      {2064, FlyingDie(kWhiteFrames, kWhite, 1)},
      {2065, FlyingDie(kWhiteFrames, kWhite, 4)},
      {2291, FlyingDie(kBrownFrames, kBrown, 2)},
      {2292, FlyingDie(kBrownFrames, kBrown, 5)},
      {2098, FlyingDie(kBrownFrames, kBrown, 3)},
      {2100, FlyingDie(kBrownFrames, kBrown, 0)},
      {2293, FlyingDie(kWhiteFrames, kWhite, 3)},
      {2294, FlyingDie(kWhiteFrames, kWhite, 0)},
      {2071, LandedDie(kWhite, 0.10)},
      {2072, LandedDie(kWhite, -0.15)},
      {2295, LandedDie(kBrown, 0.10)},
      {2296, LandedDie(kBrown, -0.15)},
      {2099, LandedDie(kBrown, -0.12)},
      {2101, LandedDie(kBrown, 0.16)},
      {2297, LandedDie(kWhite, -0.12)},
      {2298, LandedDie(kWhite, 0.16)},
  };
  for (const View &v : views)
    if (std::string error = Add(packages, package, v.number, v.text); !error.empty()) return error;
  return "";
}
} // namespace discbuilder
