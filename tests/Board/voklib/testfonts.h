// Fonts for text tests, put straight into the application's resource cache:
//   sheet font 31 (TEX 2100031): every cel 6 wide (ink 5 wide, rows 2-9 of 10), colour kSheetInk;
//   FONT 5 and FONT 2 on glyph sheet TEX 900: glyph i is (i % 3) + 4 wide, 12 tall, colour kRectInk;
//   outline font 80 (FNTF 2100080): DejaVu Sans.
#pragma once
#include "platform/VApplication.h"
#include "voklib/fontsprite.h"
#include "platform/resman.h"
#include "platform/texlayout.h"

#include <fstream>
#include <iterator>
#include <vector>

// In InkPalette 0xC80000 becomes red 200, green 0, blue 0.
constexpr uint32_t kSheetInk = 0x204080, kRectInk = 0xC80000; // R, G, B as 0xRRGGBB
constexpr const char *kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Builds a FONT resource of 16-bit words, low byte first: six header words, then top, left, bottom
// and right for each glyph. The edges are inclusive, so glyph 4 is stored as 0, 32, 11, 36 and is
// 5 wide and 12 tall. The declared count is separate from the number of rectangles written, so a
// caller can make the two disagree.
inline std::vector<uint8_t> FontResourceBytes(int sheet, int lineHeight, int declared, int rects) {
  std::vector<uint8_t> d;
  auto put = [&](int v) {
    d.push_back(uint8_t(v));
    d.push_back(uint8_t(v >> 8));
  };
  for (int v : {sheet, 0, 0, 0, lineHeight, declared})
    put(v);
  for (int i = 0; i < rects; ++i)
    for (int v : {0, 8 * i, 11, 8 * i + (i % 3) + 3})
      put(v);
  return d;
}

// Callers pass a newly created resource and keep no pointer; the release gives up their reference
// and leaves the resource to the manager.
inline void AddToCache(Resource *r) {
  ResourceManager *m = gApplication->GetResourceManager();
  m->AddResource(r);
  m->ReleaseResource(r);
}

// Only palette entry 1 gets the ink colour; the others stay black.
inline std::vector<uint8_t> InkPalette(uint32_t ink) {
  std::vector<uint8_t> palette(768, 0);
  palette[3] = uint8_t(ink >> 16);
  palette[4] = uint8_t(ink >> 8);
  palette[5] = uint8_t(ink);
  return palette;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<uint8_t> ReadFileBytes(const char *path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Needs gApplication and its resource manager to exist already.
inline void InstallTestFonts() {
  ResourceManager *m = gApplication->GetResourceManager();
  std::vector<TexCel> cels;
  for (int c = 0; c < 191; ++c) {
    TexCel cel;
    cel.width = 6;
    cel.height = 10;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 6; ++x) {
        // Cel 0 is left blank, and the free sixth column keeps neighbouring letters apart.
        const bool ink = c > 0 && x < 5 && y >= 2;
        cel.pixels.push_back(ink ? 1 : 0);
        cel.alpha.push_back(ink ? 255 : 0);
      }
    cels.push_back(cel);
  }
  auto sheet = WriteTexLayout(InkPalette(kSheetInk).data(), {cels});
  AddToCache(new TSprite(kResTEX, 2100031, sheet.data(), uint32_t(sheet.size()), m));

  TexCel glyphs;
  // Glyphs start every 8 columns and are at most 6 wide. The sheet is solid ink, so the rectangles
  // alone decide the glyph shapes.
  glyphs.width = 8 * 137;
  glyphs.height = 12;
  glyphs.pixels.assign(size_t(glyphs.width * glyphs.height), 1);
  auto rectSheet = WriteTexLayout(InkPalette(kRectInk).data(), {{glyphs}});
  AddToCache(new TSprite(kResTEX, 900, rectSheet.data(), uint32_t(rectSheet.size()), m));
  for (auto [number, lineHeight] : {std::pair{5, 15}, std::pair{2, 13}}) {
    auto font = FontResourceBytes(900, lineHeight, 137, 137);
    AddToCache(new Resource(kResFONT, uint32_t(number), font.data(), uint32_t(font.size()), m));
  }
  auto face = ReadFileBytes(kDejaVuSans);
  AddToCache(new Resource(kResFNTF, 2100080, face.data(), uint32_t(face.size()), m));
}
