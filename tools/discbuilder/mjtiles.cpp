#include "mjtiles.h"

#include <cstdio>
#include <sstream>

namespace discbuilder {
namespace {
// A tile covers two half-tile columns (32 pixels) and two rows (42); its edge shows 6
// pixels to the left and below, where the next lower layer starts.
const int kFaceW = 32, kFaceH = 42, kEdge = 6;

// Faces 1-9 dots, 10-18 bamboo, 19-27 characters, 28-31 winds, 32-34 dragons, 35-38 flowers,
// 39-42 seasons.
void ChineseFace(std::ostringstream &out, int face) {
  static const char *const kWinds[] = {"E", "S", "W", "N"}, *const kDragons[] = {"Rd", "Gr", "Wh"};
  static const char *const kSuits[] = {"Dot", "Bam", "Chr"};
  static const char *const kSuitColours[] = {"2050C0", "208040", "B02020"};
  const int x = kEdge + 4, w = kFaceW - 8;
  if (face <= 27) {
    const int suit = (face - 1) / 9, n = (face - 1) % 9 + 1;
    out << "text " << x << " 4 " << w << " 20 " << kSuitColours[suit] << " 16 " << n << "\n";
    out << "text " << x << " 24 " << w << " 14 " << kSuitColours[suit] << " 9 " << kSuits[suit] << "\n";
  } else if (face <= 31) {
    out << "text " << x << " 8 " << w << " 26 202020 18 " << kWinds[face - 28] << "\n";
  } else if (face <= 34) {
    static const char *const kColours[] = {"C02020", "20A040", "4060C0"};
    out << "frame " << x << " 6 " << w << " 30 " << kColours[face - 32] << "\n";
    out << "text " << x << " 8 " << w << " 26 " << kColours[face - 32] << " 12 " << kDragons[face - 32] << "\n";
  } else {
    const bool flower = face <= 38;
    out << "disc " << x + 4 << " 6 " << w - 8 << " 16 " << (flower ? "E070A0" : "E0A030") << "\n";
    out << "text " << x << " 24 " << w << " 14 404040 9 " << (flower ? "Fl" : "Se") << (flower ? face - 34 : face - 38)
        << "\n";
  }
}

void EgyptianFace(std::ostringstream &out, int face) {
  static const char *const kShapes[] = {"disc", "up", "down", "rect"};
  static const char *const kColours[] = {"C08020", "2080A0", "A03060", "508030", "806040", "3050A0"};
  const int x = kEdge + 4, w = kFaceW - 8;
  out << kShapes[face % 4] << " " << x + 2 << " 5 " << w - 4 << " 18 " << kColours[face % 6] << "\n";
  out << "text " << x << " 25 " << w << " 14 302010 10 " << face << "\n";
}

void TileBody(std::ostringstream &out, const char *faceColour) {
  out << "rect 0 " << kEdge << " " << kFaceW << " " << kFaceH << " 8C7A58\n";
  out << "rect " << kEdge << " 0 " << kFaceW << " " << kFaceH << " " << faceColour << "\n";
  out << "border " << kEdge << " 0 " << kFaceW << " " << kFaceH << " 5A4A30\n";
}

std::string Tiles(bool egyptian) {
  std::ostringstream out;
  out << "size " << kFaceW + kEdge << " " << kFaceH + kEdge << "\n";
  for (int face = 1; face <= 42; ++face) {
    out << "cel # face " << face << "\n";
    TileBody(out, egyptian ? "F0E0B0" : "F8F4E8");
    if (egyptian)
      EgyptianFace(out, face);
    else
      ChineseFace(out, face);
  }
  return out.str();
}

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

std::string SmallTile() {
  std::ostringstream out;
  out << "size 13 17\ncel\nrect 0 3 10 14 8C7A58\nrect 3 0 10 14 F8F4E8\nborder 3 0 10 14 5A4A30\n";
  return out.str();
}

// Three cels a digit: at rest, then two steps of the roll to the next digit.
std::string Digits() {
  std::ostringstream out;
  out << "size 13 18\n";
  auto digit = [&](int d, int step) {
    out << "cel\nrect 0 0 13 18 202020\n";
    if (step == 0)
      out << "text 0 0 13 18 F0F0F0 14 " << d % 10 << "\n";
    else
      out << "text 0 " << (step == 1 ? -5 : 5) << " 13 18 A0A0A0 12 " << (step == 1 ? d % 10 : (d + 1) % 10) << "\n";
  };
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
    const int r = 8 + 6 * step;
    out << "cel\ndisc " << 32 - r << " " << 32 - r << " " << 2 * r << " " << 2 * r << " " << (step % 2 ? "F8E060" : "F0A030")
        << "\n";
  }
  return out.str();
}
} // namespace

std::string MahjongTileDrawing(const std::string &kind) {
  if (kind == "chinese")
    return Tiles(false);
  if (kind == "egyptian")
    return Tiles(true);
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
