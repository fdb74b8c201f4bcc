#include "chessviews.h"
#include "chess/ChessPieceOrigins.h"
#include "chess/ChessTypes.h"
#include "drawing.h"
#include "tools/rescompile/encode.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace discbuilder {
namespace {
const uint32_t kKey = 0xFF00FF;
const uint32_t kLight = 0xE8E2D4, kDark = 0x6E7F8C, kRim = 0x3A3026, kFromTo = 0xE0B020, kCheck = 0xD02020;

struct Lattice {
  int y[9] = {};
  int x[9][9] = {};
  int marker[8][8][2] = {}; // file, rank
};

struct Point {
  double x, y;
};

// The quadrilateral of a display square: top-left, top-right, bottom-right, bottom-left.
std::vector<Point> Quad(const Lattice &l, int d) {
  const int r = d / 8, c = d % 8;
  return {{double(l.x[r][c]), double(l.y[r])},
          {double(l.x[r][c + 1]), double(l.y[r])},
          {double(l.x[r + 1][c + 1]), double(l.y[r + 1])},
          {double(l.x[r + 1][c]), double(l.y[r + 1])}};
}

bool Inside(const std::vector<Point> &q, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = q.size() - 1; i < q.size(); j = i++)
    if ((q[i].y > y) != (q[j].y > y) && x < (q[j].x - q[i].x) * (y - q[i].y) / (q[j].y - q[i].y) + q[i].x)
      in = !in;
  return in;
}

std::vector<Point> Shrunk(const std::vector<Point> &q, double by) {
  Point c{0, 0};
  for (const Point &p : q)
    c.x += p.x / 4, c.y += p.y / 4;
  std::vector<Point> out;
  for (const Point &p : q)
    out.push_back({c.x + (p.x - c.x) * by, c.y + (p.y - c.y) * by});
  return out;
}

std::string Put(Packages &packages, const std::filesystem::path &package, uint32_t number, TEX &tex) {
  return packages.Add(package, kResTEX, number, SerializedSprite(tex));
}

std::string ReadLattice(const std::string &source, Lattice &l) {
  std::istringstream lines(source);
  std::string line;
  int rows = 0, files = 0;
  while (std::getline(lines, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word))
      continue;
    if (word == "row" && rows < 9) {
      in >> l.y[rows];
      for (int &x : l.x[rows])
        in >> x;
      if (!in)
        return "bad lattice row";
      ++rows;
    } else if (word == "markers") {
      int file = 0;
      in >> file;
      if (file < 1 || file > 8)
        return "bad marker file";
      for (auto &xy : l.marker[file - 1])
        in >> xy[0] >> xy[1];
      if (!in)
        return "bad marker origins";
      ++files;
    } else {
      return "unknown line " + word;
    }
  }
  return rows == 9 && files == 8 ? "" : "the lattice needs 9 rows and 8 marker files";
}

// A piece's glyph for a slot (0..13 as the game numbers them): black bishop, king, knight,
// knight, pawn, queen, rook, then the same for White.
const uint16_t kFilled[7] = {0x265D, 0x265A, 0x265E, 0x265E, 0x265F, 0x265B, 0x265C};
const uint16_t kOutline[7] = {0x2657, 0x2654, 0x2658, 0x2658, 0x2659, 0x2655, 0x2656};
// The piece code of a slot, whether the slot's knight is the flipped board's, and the
// picture's height as a part of its square's: the king tallest, the pawn smallest.
const int32_t kSlotCode[7] = {CHESS_BISHOP, CHESS_KING, CHESS_KNIGHT, CHESS_KNIGHT, CHESS_PAWN, CHESS_QUEEN, CHESS_ROOK};
const double kGlyphScale[7] = {0.84, 0.9, 0.82, 0.82, 0.68, 0.88, 0.8};

bool SlotIsFlipped(int slot) { return slot == 3 || slot == 9; }

std::string Utf8(uint16_t c) {
  std::string s;
  s += char(0xE0 | c >> 12), s += char(0x80 | (c >> 6 & 0x3F)), s += char(0x80 | (c & 0x3F));
  return s;
}

// A piece's picture on the screen: its top-left and its pixels (the key where nothing shows).
struct Glyph {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// The glyph of a slot drawn at a font size: the drawn pixels' box of a square canvas.
Glyph DrawGlyph(int slot, int size) {
  const bool white = slot >= 7;
  rescompile::Picture canvas;
  canvas.width = canvas.height = 2 * size;
  canvas.key = kKey;
  const int at = size / 2;
  canvas.layers.push_back({"text", at, at, size, size, white ? 0xFAF6EAu : 0x1E1E1Eu, Utf8(kFilled[slot % 7]), size});
  canvas.layers.push_back({"text", at, at, size, size, white ? 0x202020u : 0x9A9A9Au, Utf8(kOutline[slot % 7]), size});
  const std::vector<uint32_t> drawn = rescompile::DrawPicture(canvas);
  int x0 = canvas.width, y0 = canvas.height, x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      if (drawn[size_t(y) * canvas.width + x] != kKey)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  Glyph g;
  if (x1 < 0)
    return g;
  g.width = x1 - x0 + 1, g.height = y1 - y0 + 1;
  g.pixels.resize(size_t(g.width) * g.height);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      g.pixels[size_t(y) * g.width + x] = drawn[size_t(y0 + y) * canvas.width + x0 + x];
  return g;
}

// The largest glyph of its kind's height (a part of the zone's) whose every drawn pixel lies
// inside the zone shrunk a little, standing on the zone's lower part and centred across it.
std::string PieceInZone(const std::vector<Point> &zone, int slot, Glyph &out) {
  const std::vector<Point> inner = Shrunk(zone, 0.9);
  const double zoneHeight = zone[3].y - zone[0].y;
  const int wanted = std::max(8, int(std::lround(zoneHeight * kGlyphScale[slot % 7])));
  for (int size = wanted + wanted / 3; size >= 6; --size) {
    Glyph g = DrawGlyph(slot, size);
    if (g.height == 0 || g.height > wanted)
      continue;
    const double bottom = inner[3].y - 1;
    const double midX = (zone[0].x + zone[1].x + zone[2].x + zone[3].x) / 4;
    g.left = int(std::lround(midX - g.width / 2.0));
    g.top = int(std::lround(bottom - g.height + 1 - (inner[3].y - inner[0].y - g.height) / 3));
    bool fits = true;
    for (int y = 0; y < g.height && fits; ++y)
      for (int x = 0; x < g.width && fits; ++x)
        if (g.pixels[size_t(y) * g.width + x] != kKey && !Inside(inner, g.left + x + 0.5, g.top + y + 0.5))
          fits = false;
    if (fits) {
      out = std::move(g);
      return "";
    }
  }
  return "a chess piece does not fit its square";
}
} // namespace

std::string AddChessBoardViews(Packages &packages, const std::filesystem::path &package, const std::string &source) {
  Lattice l;
  if (std::string error = ReadLattice(source, l); !error.empty())
    return error;
  const int W = 640, H = 480;
  { // The board: its squares, and a rim a little outside the lattice.
    std::vector<Point> outer = {{double(l.x[0][0]), double(l.y[0])},
                                {double(l.x[0][8]), double(l.y[0])},
                                {double(l.x[8][8]), double(l.y[8])},
                                {double(l.x[8][0]), double(l.y[8])}};
    outer = Shrunk(outer, 1.04);
    std::vector<std::vector<Point>> quads;
    for (int d = 0; d < 64; ++d)
      quads.push_back(Quad(l, d));
    std::vector<uint32_t> pixels(size_t(W) * H, kKey);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (!Inside(outer, x + 0.5, y + 0.5))
          continue;
        uint32_t colour = kRim;
        for (int d = 0; d < 64; ++d)
          if (Inside(quads[size_t(d)], x + 0.5, y + 0.5)) {
            colour = (d / 8 + d % 8) % 2 == 0 ? kLight : kDark;
            break;
          }
        pixels[size_t(y) * W + x] = colour;
      }
    TEX tex;
    AddKeyedCel(tex, pixels, W, H);
    if (std::string error = Put(packages, package, 26113, tex); !error.empty())
      return error;
  }
  // The pieces: view 26001 + 14 file + slot, cel rank - 1. The game puts a cel's origin at
  // its kind's table entry, and a press takes the piece of the square under the pointer, so
  // each picture is drawn whole inside its own square's zone: whatever shows of a piece
  // takes that piece, and no piece covers a neighbour.
  for (int file = 0; file < 8; ++file)
    for (int slot = 0; slot < 14; ++slot) {
      TEX tex;
      const bool white = slot >= 7;
      const int32_t code = white ? kSlotCode[slot % 7] : -kSlotCode[slot % 7];
      const int table = ChessOriginTableOf(code, file + 1, SlotIsFlipped(slot));
      for (int rank = 1; rank <= 8; ++rank) {
        const int d = (8 - rank) * 8 + file;
        const ChessPieceOrigin &origin = chessPieceOrigins[table][file][rank - 1];
        Glyph glyph;
        if (std::string error = PieceInZone(Quad(l, d), slot, glyph); !error.empty())
          return error;
        const int ax = glyph.left - origin.x, ay = glyph.top - origin.y;
        if (ax < 0 || ay < 0)
          return "a piece origin lies right of or below its picture";
        const int cw = ax + glyph.width, ch = ay + glyph.height;
        std::vector<uint32_t> pixels(size_t(cw) * ch, kKey);
        for (int y = 0; y < glyph.height; ++y)
          for (int x = 0; x < glyph.width; ++x)
            pixels[size_t(ay + y) * cw + ax + x] = glyph.pixels[size_t(y) * glyph.width + x];
        AddKeyedCel(tex, pixels, cw, ch);
      }
      if (std::string error = Put(packages, package, uint32_t(26001 + 14 * file + slot), tex); !error.empty())
        return error;
    }
  // The markers: the square's outline, drawn from the marker's origin.
  for (int kind = 0; kind < 2; ++kind)
    for (int file = 0; file < 8; ++file) {
      TEX tex;
      for (int rank = 1; rank <= 8; ++rank) {
        const int d = (8 - rank) * 8 + file;
        const int ox = l.marker[file][rank - 1][0], oy = l.marker[file][rank - 1][1];
        const std::vector<Point> q = Quad(l, d), inner = Shrunk(q, kind == 0 ? 0.88 : 0.8);
        const int w = int(q[2].x - ox) + 2, h = int(q[2].y - oy) + 2;
        std::vector<uint32_t> pixels(size_t(std::max(w, 1)) * std::max(h, 1), kKey);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            if (Inside(q, ox + x + 0.5, oy + y + 0.5) && !Inside(inner, ox + x + 0.5, oy + y + 0.5))
              pixels[size_t(y) * w + x] = kind == 0 ? kFromTo : kCheck;
        AddKeyedCel(tex, pixels, std::max(w, 1), std::max(h, 1));
      }
      if (std::string error = Put(packages, package, uint32_t((kind == 0 ? 26159 : 26169) + file), tex); !error.empty())
        return error;
    }
  TEX blank; // a piece before its first placement
  std::vector<uint32_t> dot(1, kKey);
  AddKeyedCel(blank, dot, 1, 1);
  return Put(packages, package, 8100, blank);
}
} // namespace discbuilder
