/*
 * Makes the Mahjong sprites of the data set by two routes. Most kinds are written as drawing text,
 * a size line and then cels made of shape lines, which MakeDrawnSprite turns into a sprite. The
 * "chinese" kind instead paints each tile body as a picture, blends a font character over it and
 * collects the images in a TEX. Both routes share the face and edge sizes, so the full-size tiles
 * are 38 by 48 pixels either way.
 */
#include "mjtiles.h"
#include "drawing.h"
#include "fonts.h"
#include "packages.h"
#include "platform/texbuilder.h"
#include "tools/rescompile/encode.h"

#include <cstdio>
#include <sstream>

namespace discbuilder {
namespace {
// A tile covers two half-tile columns (32 pixels) and two rows (42); its edge shows 6
// pixels to the left and below, where the next lower layer starts.
const int kFaceW = 32, kFaceH = 42, kEdge = 6;

// The shape repeats every 4 faces and the colour every 6, so a pair comes back after 12: faces 1
// and 13 are both "up" in 2080A0. Only the number tells them apart.
void EgyptianFace(std::ostringstream &out, int face) {
  static const char *const kShapes[] = {"disc", "up", "down", "rect"};
  static const char *const kColours[] = {"C08020", "2080A0", "A03060", "508030", "806040", "3050A0"};
  const int x = kEdge + 4, w = kFaceW - 8;
  out << kShapes[face % 4] << " " << x + 2 << " 5 " << w - 4 << " 18 " << kColours[face % 6] << "\n";
  out << "text " << x << " 25 " << w << " 14 302010 10 " << face << "\n";
}

// The order matters: the face covers most of the edge rectangle, leaving a strip 6 pixels wide at
// the left and below, and the border goes on last so that the face does not hide it.
void TileBody(std::ostringstream &out, const char *faceColour) {
  out << "rect 0 " << kEdge << " " << kFaceW << " " << kFaceH << " 8C7A58\n";
  out << "rect " << kEdge << " 0 " << kFaceW << " " << kFaceH << " " << faceColour << "\n";
  out << "border " << kEdge << " 0 " << kFaceW << " " << kFaceH << " 5A4A30\n";
}

// The Egyptian faces: a shape and a colour by the face, and its number.
std::string EgyptianTiles() {
  std::ostringstream out;
  out << "size " << kFaceW + kEdge << " " << kFaceH + kEdge << "\n";
  for (int face = 1; face <= 42; ++face) {
    out << "cel # face " << face << "\n";
    TileBody(out, "F0E0B0");
    EgyptianFace(out, face);
  }
  return out.str();
}

// The cel order is fixed: 0 is the selection marker, 1 the layout maker's tile, 2 the back. The
// marker has no tile body, just two nested frames, the inner one 2 pixels further in on each side.
std::string Markers() {
  std::ostringstream out;
  out << "size " << kFaceW + kEdge << " " << kFaceH + kEdge << "\n";
  out << "cel # the selection marker\n";
  out << "frame " << kEdge << " 0 " << kFaceW << " " << kFaceH << " F0C000\n";
  out << "frame " << kEdge + 2 << " 2 " << kFaceW - 4 << " " << kFaceH - 4 << " F0C000\n";
  out << "cel # a layout maker's tile\n";
  TileBody(out, "D8D8E8");
  out << "cel # the tile back\n";
  TileBody(out, "3A8A5A");
  out << "rect " << kEdge + 6 << " 6 " << kFaceW - 12 << " " << kFaceH - 12 << " 2E6E48\n";
  return out.str();
}

// The same build as a full tile with an edge of 3: a 10 by 14 face plus the edge gives the 13 by
// 17 cel.
std::string SmallTile() {
  std::ostringstream out;
  out << "size 13 17\ncel\nrect 0 3 10 14 8C7A58\nrect 3 0 10 14 F8F4E8\nborder 3 0 10 14 5A4A30\n";
  return out.str();
}

// Three cels a digit: at rest, then two steps of the roll to the next digit.
std::string Digits() {
  std::ostringstream out;
  out << "size 13 18\n";
  // Step 1 shows the digit moved up by 5 pixels, step 2 the next digit still 5 pixels low. For 9
  // the next digit wraps to 0.
  auto digit = [&](int d, int step) {
    out << "cel\nrect 0 0 13 18 202020\n";
    if (step == 0)
      out << "text 0 0 13 18 F0F0F0 14 " << d % 10 << "\n";
    else
      out << "text 0 " << (step == 1 ? -5 : 5) << " 13 18 A0A0A0 12 " << (step == 1 ? d % 10 : (d + 1) % 10) << "\n";
  };
  // Both sets are drawn alike. A cel's index is 30 * set + 3 * digit + step, so digit 4 of the
  // second set at rest is cel 42.
  for (int set = 0; set < 2; ++set)
    for (int d = 0; d < 10; ++d)
      for (int step = 0; step < 3; ++step)
        digit(d, step);
  digit(0, 0); // cel 60: 0 after a roll from 9
  return out.str();
}

std::string Effect() {
  std::ostringstream out;
  out << "size 64 64\n";
  for (int step = 0; step < 5; ++step) {
    // The radius grows 8, 14, 20, 26, 32 around the centre at 32, so the last disc just fills the
    // 64-pixel cel.
    const int r = 8 + 6 * step;
    out << "cel\ndisc " << 32 - r << " " << 32 - r << " " << 2 * r << " " << 2 * r << " " << (step % 2 ? "F8E060" : "F0A030")
        << "\n";
  }
  return out.str();
}
const char kSymbola[] = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
// Marks the pixels that become transparent, so no tile colour may equal it.
const uint32_t kKey = 0xFF00FF;

// The tile character of a face: dots 1F019.., bamboo 1F010.., characters 1F007..,
// winds 1F000.., dragons 1F004.., flowers 1F022.., seasons 1F026...
uint32_t FaceCodePoint(int face) {
  if (face <= 9)
    return 0x1F019 + (face - 1);
  if (face <= 18)
    return 0x1F010 + (face - 10);
  if (face <= 27)
    return 0x1F007 + (face - 19);
  if (face <= 31)
    return 0x1F000 + (face - 28);
  if (face <= 34)
    return 0x1F004 + (face - 32);
  // Both branches continue one run of code points: face 38 gives 1F025, face 39 gives 1F026 and
  // face 42 gives 1F029.
  return face <= 38 ? 0x1F022 + (face - 35) : 0x1F026 + (face - 39);
}

void Layer(rescompile::Picture &p, const char *shape, int x, int y, int w, int h, uint32_t colour) {
  rescompile::Layer l;
  l.shape = shape;
  l.x = x, l.y = y, l.width = w, l.height = h, l.colour = colour;
  p.layers.push_back(l);
}

// One image a face, in face order, so face 1 is image 0. A character that fails to render abandons
// the whole sprite and passes on its error.
std::vector<uint8_t> ChineseTiles(std::string &error) {
  TEX tex;
  const int w = kFaceW + kEdge, h = kFaceH + kEdge;
  for (int face = 1; face <= 42; ++face) {
    rescompile::Picture body;
    body.width = w, body.height = h, body.key = kKey;
    Layer(body, "rect", 0, kEdge, kFaceW, kFaceH, 0x8C7A58);
    Layer(body, "rect", kEdge, 0, kFaceW, kFaceH, 0xF8F4E8);
    Layer(body, "border", kEdge, 0, kFaceW, kFaceH, 0x5A4A30);
    const std::vector<uint32_t> pixels = rescompile::DrawPicture(body);
    std::vector<uint8_t> rgba;
    // Splits each 0xRRGGBB value into four bytes. The two corners that neither rectangle covers
    // keep the key colour and get alpha 0.
    for (uint32_t p : pixels)
      for (uint8_t v : {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p == kKey ? 0 : 255)})
        rgba.push_back(v);
    const RenderedLine glyph = RenderCodePoint(kSymbola, 40, face >= 32 && face <= 34 ? 0xA01818 : 0x183058,
                                               FaceCodePoint(face));
    if (!glyph.error.empty()) {
      error = glyph.error;
      return {};
    }
    // The character carries a tile outline of its own: it is centred on the face.
    const int ox = kEdge + (kFaceW - glyph.width) / 2, oy = (kFaceH - glyph.height) / 2;
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x) {
        const int tx = ox + x, ty = oy + y;
        // Keeps the character inside the one-pixel border, columns 7 to 36 and rows 1 to 40. This
        // also stops a glyph larger than the face, whose offset may be negative, from writing
        // outside the tile.
        if (tx < kEdge + 1 || tx >= kEdge + kFaceW - 1 || ty < 1 || ty >= kFaceH - 1)
          continue;
        const uint8_t *g = &glyph.rgba[4 * (static_cast<size_t>(y) * glyph.width + x)];
        uint8_t *t = &rgba[4 * (static_cast<size_t>(ty) * w + tx)];
        // Blends by the glyph's alpha and leaves the tile's own alpha alone. Red 24 at alpha 128
        // over 248 gives (24 * 128 + 248 * 127) / 255 = 135.
        for (int k = 0; k < 3; ++k)
          t[k] = static_cast<uint8_t>((g[k] * g[3] + t[k] * (255 - g[3])) / 255);
      }
    tex.AddImage(rgba.data(), w, h, 4, true, true);
  }
  return SerializedSprite(tex);
}
} // namespace

// "chinese" has to be caught first, because MahjongTileDrawing has no text for it and would make
// it look unknown.
std::vector<uint8_t> MahjongTileSprite(const std::string &kind, std::string &error) {
  if (kind == "chinese")
    return ChineseTiles(error);
  const std::string drawing = MahjongTileDrawing(kind);
  if (drawing.empty()) {
    error = "unknown kind " + kind;
    return {};
  }
  return MakeDrawnSprite(drawing, error);
}

// An empty text means an unknown kind, so a new drawn kind must return at least its size line.
std::string MahjongTileDrawing(const std::string &kind) {
  if (kind == "egyptian")
    return EgyptianTiles();
  if (kind == "markers")
    return Markers();
  if (kind == "small")
    return SmallTile();
  if (kind == "digits")
    return Digits();
  if (kind == "effect")
    return Effect();
  return "";
}
} // namespace discbuilder
