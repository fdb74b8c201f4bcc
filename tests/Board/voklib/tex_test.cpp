/*
 * Checks the TEX sprite format from the row encoder to the pixels on a surface. Small helpers
 * build packets, rows and whole sprites by hand, a TSprite loads them, and Draw paints onto a
 * Surface filled with a known colour. The expected colours are worked out in the tests with the
 * same integer arithmetic, rounding included. Further tests cover clipping at double scale, hit
 * tests, damaged data and the RLE8 bitmap decoder.
 */
#include "platform/FrameBuffer.h"
#include "platform/globals.h"
#include "platform/tex.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"
#include "win32/debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;

// In mode 128 a pixel takes four bytes, otherwise one, which is why the pixel count is divided.
// EncodeRLE hands over an array made with new[], so it is copied and then freed here.
Bytes Encode(const Bytes &pixels, const Bytes &mask = {}, int mode = 4) {
  int size = 0;
  uint8_t *code = EncodeRLE(pixels.data(), static_cast<int>(pixels.size() / (mode == 128 ? 4 : 1)), size,
                            mask.empty() ? nullptr : mask.data(), mode);
  Bytes out(code, code + size);
  delete[] code;
  return out;
}

// A packet is an opcode, a 16-bit count with the low byte first, and the payload. A count of 300
// is stored as 44, 1.
Bytes Packet(uint8_t op, int count, Bytes payload = {}) {
  payload.insert(payload.begin(), {op, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)});
  return payload;
}

// A one-loop, one-cel sprite of the given coded rows; palette entry i is (i, 2i, 3i).
Bytes RawTex(int width, const std::vector<Bytes> &rows, int loops = 1, int cels = 1) {
  // The sprite starts with an 8-byte tag and 768 palette bytes, followed by the loop count. The
  // blue value 3i wraps for entries above 85, so colour tests should keep to lower indices.
  Bytes t = {'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  for (int i = 0; i < 256; ++i)
    t.insert(t.end(), {uint8_t(i), uint8_t(2 * i), uint8_t(3 * i)});
  auto put16 = [&](int v) { t.insert(t.end(), {uint8_t(v), uint8_t(v >> 8)}); };
  put16(loops);
  for (int l = 0; l < loops; ++l) {
    put16(cels);
    for (int c = 0; c < cels; ++c) {
      // Width, height and four further words, zero here, come before the rows of each cel.
      for (int f : {width, static_cast<int>(rows.size()), 0, 0, 0, 0})
        put16(f);
      for (const Bytes &row : rows) {
        // Each row carries its own byte length, which lets the tests state rows whose packets
        // disagree with it or with the width.
        put16(static_cast<int>(row.size()));
        t.insert(t.end(), row.begin(), row.end());
      }
    }
  }
  return t;
}

// A frame buffer laid out like the window's (bottom-up), filled with one pixel.
struct Surface {
  Surface(int w, int h, uint32_t fill) : fb(w, h, 4, false) {
    for (int y = 0; y < h; ++y)
      std::fill_n(reinterpret_cast<uint32_t *>(fb.GetRow(y)), w, fill);
  }
  // The top byte of the pixel is masked off here and in Rgb, so comparisons look at colour alone.
  uint32_t At(int x, int y) const { return fb.GetPixel(x, y) & 0xFFFFFF; }
  FrameBuffer fb;
};

// Going through MakePixel gives expected values the same channel order as the frame buffer.
uint32_t Rgb(int r, int g, int b) { return MakePixel(uint8_t(r), uint8_t(g), uint8_t(b)) & 0xFFFFFF; }
uint32_t Grey(int v) { return Rgb(v, v, v); }
} // namespace

// Ten equal pixels become a repeat packet, while nine equal ones stay literal. Index 0 is coded as
// transparent. With a mask, a pixel of alpha 255 is written as a literal and one of lower alpha as
// an alpha packet that stores the alpha after the colour.
TEST(TexCodec, EncoderChoosesRepeatLiteralAndTransparentRuns) {
  EXPECT_EQ(Encode(Bytes(10, 7)), Packet(kTexRepeat, 10, {7}));
  Bytes nine(9, 7);
  nine.push_back(8);
  EXPECT_EQ(Encode(nine), Packet(kTexLiteral, 10, nine));
  Bytes lead = {1, 2};
  lead.insert(lead.end(), 10, 5);
  Bytes expected = Packet(kTexLiteral, 2, {1, 2});
  Bytes repeat = Packet(kTexRepeat, 10, {5});
  expected.insert(expected.end(), repeat.begin(), repeat.end());
  EXPECT_EQ(Encode(lead), expected);
  EXPECT_EQ(Encode(Bytes(300, 0)), Packet(kTexTransparent, 300));
  EXPECT_EQ(Encode({3, 4}, {128, 255}), []() {
    Bytes e = Packet(kTexAlpha, 1, {3, 128});
    Bytes l = Packet(kTexLiteral, 1, {4});
    e.insert(e.end(), l.begin(), l.end());
    return e;
  }());
  EXPECT_EQ(Encode({9, 9}, {}, kTexAdd), Packet(kTexAdd, 2, {9, 9}));
  // Mode 128 reads four bytes for each pixel but writes three colour bytes; the alpha of 40 comes
  // from the mask, not from the fourth byte.
  EXPECT_EQ(Encode({1, 2, 3, 0, 4, 5, 6, 0}, {255, 40}, 128), []() {
    Bytes e = Packet(kTexLiteral24, 1, {1, 2, 3});
    Bytes a = Packet(kTexAlpha24, 1, {4, 5, 6, 40});
    e.insert(e.end(), a.begin(), a.end());
    return e;
  }());
}

TEST(TexCodec, RowsTooLongForTheWorkBufferAreRefused) {
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  Bytes wide(4 * 2000);
  // Neighbouring pixels all differ, so nothing can be shortened to a repeat, and the colours alone
  // would take 2000 * 3 = 6000 bytes.
  for (size_t i = 0; i < wide.size(); ++i)
    wide[i] = static_cast<uint8_t>(i * 7 + 1);
  // Starts at 1 so that the check for 0 proves the refusal resets the size.
  int size = 1;
  EXPECT_EQ(EncodeRLE(wide.data(), 2000, size, nullptr, 128), nullptr);
  EXPECT_EQ(size, 0);
  EXPECT_NE(log.find("Assert: row code fits"), std::string::npos);
  compat::SetDebugOutput({});
}

// Each packet draws one pixel over grey 100. Alpha follows d - ((d - s) * a >> 8): red 50 at alpha
// 128 gives 100 - 25 = 75 and blue 150 gives 125. Screen adds s * (255 - d) >> 8, so red becomes
// 100 + 30 = 130. Multiply gives 5000 >> 8 = 19 for red, and multiply-add puts that on top of the
// background for 119. The 24-bit payloads are ordered blue, green, red, so 10, 20, 30 is expected
// as Rgb(30, 20, 10).
TEST(TexCodec, EveryPacketKindDrawsItsRule) {
  // Destination grey 100 everywhere; palette entry i is (i, 2i, 3i), so index 50 is (50, 100, 150).
  struct Case {
    const char *what;
    Bytes row;
    uint32_t expected;
  } cases[] = {
      {"literal", Packet(kTexLiteral, 1, {50}), Rgb(50, 100, 150)},
      {"repeat", Packet(kTexRepeat, 1, {50}), Rgb(50, 100, 150)},
      {"alpha", Packet(kTexAlpha, 1, {50, 128}), Rgb(100 - ((50 * 128) >> 8), 100, 100 - ((-50 * 128) >> 8))},
      {"literal 24", Packet(kTexLiteral24, 1, {10, 20, 30}), Rgb(30, 20, 10)},
      {"repeat 24", Packet(kTexRepeat24, 1, {10, 20, 30}), Rgb(30, 20, 10)},
      {"alpha 24", Packet(kTexAlpha24, 1, {200, 200, 200, 255}), Grey(100 - ((-100 * 255) >> 8))},
      {"overlay 128 keeps", Packet(kTexOverlay, 1, {0}), Rgb(100 + ((-128 * 100) >> 7), 100 + ((-128 * 100) >> 7),
                                                            100 + ((-128 * 100) >> 7))},
      {"screen", Packet(kTexScreen, 1, {50}), Rgb(100 + ((50 * 155) >> 8), 100 + ((100 * 155) >> 8),
                                                   100 + ((150 * 155) >> 8))},
      {"add", Packet(kTexAdd, 1, {50}), Rgb(150, 200, 250)},
      {"multiply", Packet(kTexMultiply, 1, {50}), Rgb((50 * 100) >> 8, (100 * 100) >> 8, (150 * 100) >> 8)},
      {"multiply-add", Packet(kTexMultiplyAdd, 1, {50}),
       Rgb(100 + ((100 * 50) >> 8), 100 + ((100 * 100) >> 8), std::min(255, 100 + ((100 * 150) >> 8)))},
  };
  for (const Case &c : cases) {
    // The RawTex bytes live only until the end of this declaration while the sprite is drawn
    // later, so the test relies on the constructor keeping its own data.
    TSprite sprite(kResTEX, 1, RawTex(1, {c.row}).data(), static_cast<uint32_t>(RawTex(1, {c.row}).size()));
    ASSERT_EQ(sprite.GetNumLoops(), 1) << c.what;
    Surface surface(1, 1, Grey(100));
    sprite.Draw(0, 0, &surface.fb, {0, 0, 1, 1}, {0, 0, 1, 1}, 255, 1);
    EXPECT_EQ(surface.At(0, 0), c.expected) << c.what;
  }
}

TEST(TexCodec, BlendEdgeCasesAndViewAlpha) {
  auto draw = [](const Bytes &row, uint32_t background, int alpha, int scale) {
    Bytes tex = RawTex(1, {row});
    TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
    Surface surface(2, 2, background);
    sprite.Draw(0, 0, &surface.fb, {0, 0, 1, 1}, {0, 0, 1, 1}, alpha, scale);
    return surface.At(0, 0);
  };
  EXPECT_EQ(draw(Packet(kTexOverlay, 1, {128}), Grey(77), 255, 1) >> 16, 77u); // red is 128: unchanged
  EXPECT_EQ(draw(Packet(kTexAdd, 1, {0}), Grey(77), 255, 1), Grey(77));
  EXPECT_EQ(draw(Packet(kTexScreen, 1, {0}), Grey(77), 255, 1), Grey(77));
  // At scale 2 even literal pixels are blended, with weight 255. White over black still reaches
  // 255, because the shift rounds the negative product -65025 down to -255. Black over white stops
  // at 1, since 65025 >> 8 is 254.
  EXPECT_EQ(draw(Packet(kTexLiteral24, 1, {255, 255, 255}), Grey(0), 255, 2), Grey(255));
  EXPECT_EQ(draw(Packet(kTexLiteral24, 1, {0, 0, 0}), Grey(255), 255, 2), Grey(1));
  EXPECT_EQ(draw(Packet(kTexLiteral24, 1, {0, 0, 0}), Grey(200), 128, 1), Grey(200 - ((200 * 128) >> 8)));
  // An alpha of 255 in the packet must leave the view alpha of 128 untouched, giving 200 - 100 =
  // 100. Multiplying the two as 255 * 128 >> 8 would give a weight of 127 and the result 101.
  EXPECT_EQ(draw(Packet(kTexAlpha24, 1, {0, 0, 0, 255}), Grey(200), 128, 1), Grey(200 - ((200 * 128) >> 8)));
}

TEST(TexCodec, DrawingStartsInsidePacketsAndClips) {
  // Row: alpha x2 (indices 10, 11), literal 24 x2, literal x2 (indices 20, 21).
  Bytes row = Packet(kTexAlpha, 2, {10, 255, 11, 255});
  for (const Bytes &p : {Packet(kTexLiteral24, 2, {1, 1, 1, 2, 2, 2}), Packet(kTexLiteral, 2, {20, 21})})
    row.insert(row.end(), p.begin(), p.end());
  Bytes tex = RawTex(6, {row, row});
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  ASSERT_EQ(sprite.GetWidth(0, 0), 6);
  // Every starting column is tried, so odd values of first begin in the middle of a packet. The
  // drawer then has to skip one pixel of payload, whose size differs by kind: two bytes for alpha,
  // three for literal 24 and one for literal.
  for (int first = 0; first < 6; ++first) {
    Surface surface(6, 1, 0);
    sprite.Draw(0, 0, &surface.fb, {0, 0, 6 - first, 1}, {first, 0, 6, 1}, 255, 1);
    const uint32_t full[6] = {Rgb(10, 20, 30), Rgb(11, 22, 33), Grey(1), Grey(2), Rgb(20, 40, 60), Rgb(21, 42, 63)};
    for (int x = 0; x < 6 - first; ++x)
      EXPECT_EQ(surface.At(x, 0), full[first + x]) << "from column " << first;
  }
  Surface left(4, 2, 0);
  // Five of the six columns lie left of the surface, so column 5 lands at x = 0 and x = 1 must
  // stay black.
  sprite.Draw(0, 0, &left.fb, {-5, 0, 1, 2}, {0, 0, 6, 2}, 255, 1); // starts at source column 5
  EXPECT_EQ(left.At(0, 0), Rgb(21, 42, 63));
  EXPECT_EQ(left.At(1, 0), 0u);
}

// A 10 x 10 cel of indices 1 to 100 over a grey palette (entry i is (i, i, i)).
Bytes NumberedCel() {
  TexCel cel;
  cel.width = cel.height = 10;
  // Indices begin at 1 because the encoder turns index 0 into transparent pixels. Every pixel has
  // its own grey, so a shift by a single row or column shows.
  for (int i = 0; i < 100; ++i)
    cel.pixels.push_back(static_cast<uint8_t>(1 + i));
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i)
    palette[i] = static_cast<uint8_t>(i / 3);
  return WriteTexLayout(palette, {{cel}});
}

// What the numbered cel drawn at (left, top) with scale 2 over black shows at (x, y): a
// view alpha of 255 at scale 2 blends with weight 255, d - ((d - s) * 255 >> 8).
uint32_t ScaledNumbered(int left, int top, int x, int y) {
  // The cel covers 20 by 20 screen pixels. Leaving early outside it also keeps the divisions below
  // to values of 0 or more, where they round the right way even if left or top is negative.
  if (x < left || x >= left + 20 || y < top || y >= top + 20)
    return 0;
  // For a cel at (2, 2), the point (5, 4) lies in column 3 / 2 = 1 and row 2 / 2 = 1, so the index
  // is 12. Over black the blend rounds back to exactly 12.
  int index = 1 + ((y - top) / 2) * 10 + (x - left) / 2;
  return Grey(0 - (((0 - index) * 255) >> 8));
}

TEST(TexCodec, ScaleTwoMakesTwoByTwoBlocks) {
  Bytes tex = NumberedCel();
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  Surface surface(24, 24, 0);
  // The counter is global and adds up over draws, so it is reset before the one being measured.
  PixelsDrawn = 0;
  // The target rectangle has its corner in screen pixels but its size in source pixels: 10 by 10
  // here fills 20 by 20 on the surface.
  sprite.Draw(0, 0, &surface.fb, {2, 2, 12, 12}, {0, 0, 10, 10}, 255, 2);
  EXPECT_EQ(PixelsDrawn, 100u) << "counted in source pixels";
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      ASSERT_EQ(surface.At(x, y), ScaledNumbered(2, 2, x, y)) << x << "," << y;
  Surface edge(6, 6, 0); // cut at the right and the bottom inside a source pixel
  sprite.Draw(0, 0, &edge.fb, {1, 1, 11, 11}, {0, 0, 10, 10}, 255, 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      ASSERT_EQ(edge.At(x, y), ScaledNumbered(1, 1, x, y)) << "the half-covered last column and row are drawn";
  Surface before(6, 6, 0); // cut at the left and the top inside a source pixel
  // At left -3 the first visible column is the second half of source column 1, since (0 + 3) / 2 =
  // 1. A drawer that rounded to whole source pixels would move the picture by one.
  sprite.Draw(0, 0, &before.fb, {-3, -1, 7, 9}, {0, 0, 10, 10}, 255, 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      ASSERT_EQ(before.At(x, y), ScaledNumbered(-3, -1, x, y)) << x << "," << y << ": nothing shifts";
}

// A dirty rectangle may cut a scaled pixel: only the clipped part is drawn, in place.
TEST(TexCodec, AClipCutsScaledPixelsExactly) {
  Bytes tex = NumberedCel();
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  // Clips are in screen pixels. The second is one column wide and so cuts a source pixel in half,
  // the third reaches just the first screen row of the cel, the fourth touches only its last pixel
  // at (21, 21), and the fifth lies wholly off the surface.
  const RECT clips[] = {{5, 5, 9, 9}, {3, 2, 4, 30}, {0, 0, 24, 3}, {21, 21, 30, 30}, {30, 0, 40, 10}};
  for (const RECT &clip : clips) {
    Surface surface(24, 24, 0);
    PixelsDrawn = 0;
    sprite.Draw(0, 0, &surface.fb, {2, 2, 12, 12}, {0, 0, 10, 10}, 255, 2, &clip);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        ASSERT_EQ(surface.At(x, y), inside ? ScaledNumbered(2, 2, x, y) : 0u)
            << x << "," << y << " clip " << clip.left << "," << clip.top;
      }
    if (clip.left == 5) {
      EXPECT_EQ(PixelsDrawn, 9u) << "source columns and rows 1 to 3";
    } else if (clip.left == 30) {
      EXPECT_EQ(PixelsDrawn, 0u);
    }
  }
}

TEST(TexCodec, MarkedModeShowsAlphaAndBlendPacketsInFlatColours) {
  Bytes row = Packet(kTexLiteral, 1, {50});
  for (const Bytes &p : {Packet(kTexAlpha, 1, {50, 255}), Packet(kTexAdd, 1, {50})})
    row.insert(row.end(), p.begin(), p.end());
  Bytes tex = RawTex(3, {row});
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  Surface surface(3, 1, 0);
  // The flag is shared by everything that draws, so it is set for this one call and cleared before
  // the checks.
  gFramework.showColoredAlpha = true;
  sprite.Draw(0, 0, &surface.fb, {0, 0, 3, 1}, {0, 0, 3, 1}, 255, 1);
  gFramework.showColoredAlpha = false;
  // Over black a blend of weight 255 keeps the source colour.
  EXPECT_EQ(surface.At(0, 0), Rgb(50, 100, 150)) << "literal pixels keep their colour";
  EXPECT_EQ(surface.At(1, 0), Rgb(248, 39, 242));
  EXPECT_EQ(surface.At(2, 0), Rgb(247, 66, 40));
}

TEST(TexCodec, PixelsAndHitTests) {
  Bytes row = Packet(kTexTransparent, 1);
  for (const Bytes &p : {Packet(kTexLiteral, 1, {5}), Packet(kTexAlpha, 2, {6, 200, 7, 255}), Packet(kTexAdd, 1, {9}),
                         Packet(kTexOverlay, 1, {9})})
    row.insert(row.end(), p.begin(), p.end());
  Bytes tex = RawTex(6, {row});
  TSprite sprite(kResTEX, 1, tex.data(), static_cast<uint32_t>(tex.size()));
  // A hit needs an alpha of at least the given threshold: the pixel of alpha 200 is missed at 255
  // and hit at 200. The add pixel reports alpha 255 yet is not hit at either threshold, so alpha
  // alone does not decide. Columns -1 and 6 lie outside the cel and answer like a transparent
  // pixel.
  const struct {
    int x, alpha, kind;
    bool hit255, hit200;
  } cases[] = {{0, 0, 1, false, false},   {1, 255, 2, true, true}, {2, 200, 4, false, true},
               {3, 255, 4, true, true},   {4, 255, 16, false, false}, {5, 0, 14, false, false},
               {6, 0, 1, false, false},   {-1, 0, 1, false, false}};
  for (const auto &c : cases) {
    uint8_t rgba[4];
    int kind = 0;
    sprite.GetPixel(0, 0, c.x, 0, rgba, kind);
    EXPECT_EQ(kind, c.kind) << c.x;
    EXPECT_EQ(rgba[3], c.alpha) << c.x;
    EXPECT_EQ(sprite.HitTest(0, 0, c.x, 0, 255), c.hit255) << c.x;
    EXPECT_EQ(sprite.HitTest(0, 0, c.x, 0, 200), c.hit200) << c.x;
  }
}

TEST(TexCodec, DamagedSpritesHaveNoLoops) {
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  Bytes good = RawTex(2, {Packet(kTexRepeat, 2, {1})});
  // Losing one byte leaves the last row shorter than its stored length.
  Bytes truncated(good.begin(), good.end() - 1);
  const struct {
    const char *what;
    Bytes data;
  } cases[] = {
      {"unknown opcode", RawTex(2, {Packet(99, 2, {1})})},
      {"counts past the row", RawTex(4, {Packet(kTexLiteral, 4, {1, 2})})},
      {"row short of the width", RawTex(3, {Packet(kTexRepeat, 2, {1})})},
      {"truncated", truncated},
      {"no loops", RawTex(2, {}, 0, 0)},
      {"no cels", RawTex(2, {}, 1, 0)},
      {"head only", Bytes(good.begin(), good.begin() + 100)},
  };
  for (const auto &c : cases) {
    // Cleared for each case so that every damaged sprite has to raise the assertion itself.
    log.clear();
    TSprite sprite(kResTEX, 3, c.data.data(), static_cast<uint32_t>(c.data.size()));
    EXPECT_EQ(sprite.GetNumLoops(), 0) << c.what;
    EXPECT_NE(log.find("Assert: TEX data holds together"), std::string::npos) << c.what;
    Surface surface(4, 4, 0);
    // There is nothing to compare here: drawing a sprite without loops just has to return without
    // harm.
    sprite.Draw(0, 0, &surface.fb, {0, 0, 4, 4}, {0, 0, 4, 4}, 255, 1);
  }
  // The undamaged sprite is the control, showing that the cases fail because of their damage and
  // not because of RawTex.
  TSprite sprite(kResTEX, 3, good.data(), static_cast<uint32_t>(good.size()));
  EXPECT_EQ(sprite.GetNumLoops(), 1);
  compat::SetDebugOutput({});
}

// ImageMagick writes real RLE8 bitmaps; its own decoding is the reference.
TEST(TexCodec, Rle8MatchesImageMagick) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("vok-rle8-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string bmp = (folder / "picture.bmp").string(), rgb = (folder / "picture.rgb").string();
  std::string make = "/usr/bin/convert -size 61x23 xc:white -fill red -draw 'rectangle 5,3 30,10' -fill blue "
                     "-draw 'line 0,22 60,0' -fill '#30a060' -draw 'circle 45,12 50,16' -type Palette "
                     "-compress RLE 'BMP3:" + bmp + "' && /usr/bin/convert '" + bmp + "' 'rgb:" + rgb + "'";
  ASSERT_EQ(std::system(make.c_str()), 0);
  std::ifstream in(bmp, std::ios::binary);
  Bytes file((std::istreambuf_iterator<char>(in)), {});
  std::ifstream reference(rgb, std::ios::binary);
  Bytes expected((std::istreambuf_iterator<char>(reference)), {});
  std::filesystem::remove_all(folder);
  // Bitmap headers store their numbers low byte first.
  auto u32 = [&](size_t at) { return uint32_t(file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24); };
  // 54 bytes are the 14-byte file header and the 40-byte info header, so the fixed offsets read
  // below lie within the file.
  ASSERT_GT(file.size(), 54u);
  ASSERT_EQ(u32(30), 1u) << "not RLE8";
  const int width = static_cast<int>(u32(18)), height = static_cast<int>(u32(22));
  // The palette follows the info header, whose size is stored at offset 14; offset 10 holds the
  // start of the pixel data.
  const size_t palette = 14 + u32(14), bits = u32(10);
  Bytes indices(static_cast<size_t>(width * height));
  ASSERT_TRUE(DecodeRle8(file.data() + bits, file.size() - bits, indices.data(), width, height));
  ASSERT_EQ(expected.size(), indices.size() * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The decoded rows run from the bottom of the picture up while the reference runs from the
      // top down, so y is flipped. Palette entries are four bytes in the order blue, green, red
      // and unused, which is why red is compared from entry + 2.
      size_t entry = palette + 4 * indices[static_cast<size_t>((height - 1 - y) * width + x)]; // bottom-up
      size_t at = 3 * static_cast<size_t>(y * width + x);
      ASSERT_EQ(file[entry + 2], expected[at]) << x << "," << y;
      ASSERT_EQ(file[entry + 1], expected[at + 1]) << x << "," << y;
      ASSERT_EQ(file[entry], expected[at + 2]) << x << "," << y;
    }
  // Cut code and runs past the picture never write outside it.
  EXPECT_FALSE(DecodeRle8(file.data() + bits, 7, indices.data(), width, height));
  // For a picture of 4 by 2 this holds a run of 255 pixels, a jump of 200 right and 200 rows on,
  // five literal pixels with their padding byte, and the end code 0, 1. The result is true because
  // the end code is reached, even though most of the pixels fall outside.
  const uint8_t wild[] = {255, 1, 0, 2, 200, 200, 0, 5, 1, 2, 3, 4, 5, 0, 0, 1};
  EXPECT_TRUE(DecodeRle8(wild, sizeof wild, indices.data(), 4, 2));
}
