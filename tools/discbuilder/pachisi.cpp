#include "pachisi.h"
#include "drawing.h"
#include "pachisi/rules/PachisiBoard.h"
#include "platform/restype.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace discbuilder {
namespace {
using namespace pach;

// Colours 0-3: green, blue, red, yellow; a strong and a light shade of each.
const char *const kStrong[4] = {"1E8C3A", "2458C8", "C82828", "E8B810"};
const char *const kLight[4] = {"BFE6C8", "C4D4F4", "F4C8C4", "F8E8A8"};
const char *const kDark[4] = {"0C4A1C", "10285C", "5C1010", "6C5400"};
const char *const kBoard = "F2E8D0", *const kCell = "FFF8E8", *const kLine = "5A4A30", *const kSafe = "D8C090";

// A yard of each colour on the screen: the corner area the track leaves free.
struct Box {
  int x, y, w, h;
};
const Box kYards[4] = {{111, 9, 141, 134}, {389, 9, 152, 135}, {389, 279, 152, 151}, {111, 278, 144, 152}};

struct Drawing {
  std::ostringstream out;
  int ox = 0, oy = 0; // the view's origin on the screen
  void Size(int w, int h) { out << "size " << w << " " << h << "\n"; }
  void Cel() { out << "cel\n"; }
  void Shape(const char *shape, int x, int y, int w, int h, const char *colour) {
    out << shape << " " << x - ox << " " << y - oy << " " << w << " " << h << " " << colour << "\n";
  }
  void Text(int x, int y, int w, int h, const char *colour, int pixels, const std::string &words) {
    out << "text " << x - ox << " " << y - oy << " " << w << " " << h << " " << colour << " " << pixels << " " << words
        << "\n";
  }
};

bool CellIsWide(int square) { return IsWideCell(square); }

void Cell(Drawing &d, Point p, bool wide, const char *fill) {
  const int w = wide ? 44 : 16, h = wide ? 16 : 44;
  d.Shape("rect", p.x, p.y, w + 1, h + 1, fill);
  d.Shape("frame", p.x, p.y, w + 1, h + 1, kLine);
}

// The safe squares carry a rosette so they read without colour.
void Rosette(Drawing &d, Point p, bool wide) {
  const int cx = p.x + (wide ? 22 : 8), cy = p.y + (wide ? 8 : 22);
  d.Shape("disc", cx - 5, cy - 5, 11, 11, kLine);
  d.Shape("disc", cx - 3, cy - 3, 7, 7, kSafe);
}

std::string BoardText() {
  Drawing d;
  d.ox = 111, d.oy = 9;
  d.Size(430, 421);
  d.Cel();
  d.Shape("rect", 111, 9, 430, 421, kBoard);
  d.Shape("frame", 111, 9, 430, 421, kLine);
  for (int c = 0; c < 4; ++c)
    d.Shape("rect", kYards[c].x, kYards[c].y, kYards[c].w, kYards[c].h, kLight[c]);
  for (int s = 0; s < kTrackSquares; ++s) {
    const char *fill = kCell;
    for (int c = 0; c < 4; ++c)
      if (EntrySquare(c) == s)
        fill = kLight[c];
    Cell(d, TrackPoint(s), CellIsWide(s), IsSafe(s) ? (fill == kCell ? kSafe : fill) : fill);
    if (IsSafe(s))
      Rosette(d, TrackPoint(s), CellIsWide(s));
  }
  for (int c = 0; c < 4; ++c)
    for (int k = 1; k <= 7; ++k)
      Cell(d, HomeColumnPoint(c, k), CellIsWide(FirstHomeColumn(c) + k - 1), kLight[c]);
  return d.out.str();
}

// A corner: the yard with its four nest spots and the dice tray; cel 1 is the lit one
// while the seat is to move.
std::string CornerText(int colour) {
  Drawing d;
  const Point origin = CornerPoint(colour);
  d.ox = origin.x, d.oy = origin.y;
  const Box &y = kYards[colour];
  d.Size(y.x - origin.x + y.w, y.y - origin.y + y.h);
  const Point dice = DicePoint(colour);
  for (int lit = 0; lit < 2; ++lit) {
    d.Cel();
    // Lit, the yard is framed by a broad band of its colour and a white line inside it.
    d.Shape("rect", y.x, y.y, y.w, y.h, lit ? kStrong[colour] : kLight[colour]);
    if (lit)
      d.Shape("rect", y.x + 8, y.y + 8, y.w - 16, y.h - 16, kLight[colour]);
    d.Shape("frame", y.x, y.y, y.w, y.h, kLine);
    if (lit)
      d.Shape("frame", y.x + 8, y.y + 8, y.w - 16, y.h - 16, "FFFFFF");
    for (int k = 0; k < 4; ++k) {
      const Point n = NestPoint(colour, k);
      d.Shape("disc", n.x + 18, n.y + 4, 24, 24, kDark[colour]);
      d.Shape("disc", n.x + 20, n.y + 6, 20, 20, "FFFFFF");
    }
    d.Shape("rect", dice.x + 1, dice.y + 1, 73, 74, lit ? "FFFFFF" : "F8F4EC");
    d.Shape("frame", dice.x + 1, dice.y + 1, 73, 74, kDark[colour]);
  }
  return d.out.str();
}

// A piece is drawn 20 pixels across at (20, 6) from its origin; the marker cels outline a
// wide or a tall cell where the piece would go.
std::string PieceText(int colour) {
  Drawing d;
  d.Size(64, 52);
  auto body = [&](int x, int y, int size) {
    d.Shape("disc", x, y, size, size, kDark[colour]);
    d.Shape("disc", x + 2, y + 2, size - 4, size - 4, kStrong[colour]);
    // An inner mark tells the colours apart without colour: dot, bar, cross or ring.
    const int cx = x + size / 2, cy = y + size / 2;
    switch (colour) {
    case 0: d.Shape("disc", cx - 3, cy - 3, 6, 6, "FFFFFF"); break;
    case 1: d.Shape("rect", cx - 5, cy - 1, 10, 3, "FFFFFF"); break;
    case 2: d.Shape("rect", cx - 5, cy - 1, 10, 3, "FFFFFF"), d.Shape("rect", cx - 1, cy - 5, 3, 10, "FFFFFF"); break;
    default: d.Shape("frame", cx - 4, cy - 4, 9, 9, kDark[colour]); break;
    }
  };
  d.Cel(); // 0: standing
  body(20, 6, 20);
  d.Cel(); // 1: lifted while dragged
  d.Shape("disc", 20, 9, 22, 22, "404040");
  body(18, 4, 24);
  d.Cel(); // 2: a home slot to go to
  d.Shape("disc", 16, 2, 28, 28, kStrong[colour]);
  d.Shape("disc", 19, 5, 22, 22, kLight[colour]);
  d.Cel(); // 3: the seat's badge on its plaque
  body(0, 0, 14);
  // The destination cels fill the cell in the light shade inside a bold frame.
  d.Cel(); // 4: a wide cell to go to
  d.Shape("rect", 9, 8, 45, 17, kLight[colour]);
  d.Shape("frame", 9, 8, 45, 17, kStrong[colour]);
  d.Shape("frame", 10, 9, 43, 15, kStrong[colour]);
  d.Cel(); // 5: a tall cell to go to
  d.Shape("rect", 22, 0, 17, 45, kLight[colour]);
  d.Shape("frame", 22, 0, 17, 45, kStrong[colour]);
  d.Shape("frame", 23, 1, 15, 43, kStrong[colour]);
  return d.out.str();
}

// Dice faces 24 pixels across at (28, 6): ivory with black pips (2033) or red with white (2034).
std::string DieText(bool red) {
  Drawing d;
  d.Size(56, 34);
  const char *face = red ? "B02020" : "FAF6EA", *pip = red ? "FFFFFF" : "101010";
  for (int value = 1; value <= 6; ++value) {
    d.Cel();
    d.Shape("rect", 28, 6, 24, 24, "303030");
    d.Shape("rect", 29, 7, 22, 22, face);
    auto at = [&](int gx, int gy) { d.Shape("disc", 28 + 4 + gx * 6, 6 + 4 + gy * 6, 5, 5, pip); };
    if (value % 2 == 1)
      at(1, 1);
    if (value >= 2)
      at(0, 0), at(2, 2);
    if (value >= 4)
      at(2, 0), at(0, 2);
    if (value == 6)
      at(0, 1), at(2, 1);
  }
  return d.out.str();
}

std::string BonusText(int bonus) {
  Drawing d;
  d.Size(48, 30);
  d.Cel();
  d.Shape("rect", 16, 3, 30, 24, "303030");
  d.Shape("rect", 17, 4, 28, 22, bonus == 10 ? "F8E070" : "80D0F0");
  d.Text(17, 4, 28, 22, "101010", 13, bonus == 10 ? "+10" : "+20");
  return d.out.str();
}

// The centre at (244, 144): the home square in the four colours, each toward its column.
std::string CentreText() {
  Drawing d;
  d.Size(132, 118);
  d.Cel();
  d.Shape("rect", 32, 17, 99, 99, kLine);
  d.Shape("rect", 33, 18, 97, 97, "FFFFFF");
  d.Shape("rect", 48, 18, 67, 20, kLight[0]);  // top: colour 0
  d.Shape("rect", 110, 33, 20, 67, kLight[1]); // right: colour 1
  d.Shape("rect", 48, 95, 67, 20, kLight[2]);  // bottom: colour 2
  d.Shape("rect", 33, 33, 20, 67, kLight[3]);  // left: colour 3
  d.Text(53, 50, 57, 30, kLine, 14, "HOME");
  return d.out.str();
}

// A growing star of the colour over the centre, eight cels: an eight-pointed outline, a
// square and a diamond round the centre's middle. The last cel stays until the game ends,
// so it stands clear round the "HOME" text (53..110 x 50..80).
std::string HomeAnimationText(int colour) {
  Drawing d;
  d.Size(132, 118);
  const int cx = 81, cy = 65;
  for (int cel = 0; cel < 8; ++cel) {
    d.Cel();
    const int r = 11 + cel * 5, s = r * 68 / 100; // diamond radius, square half side: 46 and 31 at the last
    d.out << "quadline " << cx - s << " " << cy - s << " " << cx + s << " " << cy - s << " " << cx + s << " " << cy + s
          << " " << cx - s << " " << cy + s << " " << kStrong[colour] << "\n";
    d.out << "quadline " << cx << " " << cy - r << " " << cx + r << " " << cy << " " << cx << " " << cy + r << " "
          << cx - r << " " << cy << " " << kStrong[colour] << "\n";
  }
  return d.out.str();
}

std::string Put(Packages &packages, const std::filesystem::path &package, uint32_t number, const std::string &text) {
  std::string error;
  const std::vector<uint8_t> sprite = MakeDrawnSprite(text, error);
  if (sprite.empty())
    return "pachisi view " + std::to_string(number) + ": " + error;
  return packages.Add(package, kResTEX, number, sprite);
}
} // namespace

std::string BuildPachisiViews(Packages &packages, const std::filesystem::path &package) {
  std::string error;
  auto put = [&](uint32_t number, const std::string &text) {
    if (error.empty())
      error = Put(packages, package, number, text);
  };
  put(2067, BoardText());
  for (int c = 0; c < 4; ++c) {
    put(uint32_t(kCornerViews[c]), CornerText(c));
    put(uint32_t(kPieceViews[c]), PieceText(c));
    put(uint32_t(kHomeAnimationViews[c]), HomeAnimationText(c));
  }
  put(2033, DieText(false));
  put(2034, DieText(true));
  put(2192, BonusText(10));
  put(2193, BonusText(20));
  put(2180, CentreText());
  return error;
}
} // namespace discbuilder
