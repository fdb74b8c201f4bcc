#include "platform/glyphimage.h"
#include "platform/globals.h"
#include "platform/resource.h"
#include "platform/tsprite.h"
#include "win32/debug.h"
#include "scene.h"
#include "testfonts.h"
#include "voklib/voktext.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace {
class OutlineFontTest : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    InstallTestFonts();
  }
};

// What FreeType itself reports for one code of DejaVu Sans at a size.
struct FreeTypeGlyph {
  int left, top, width, rows, advance;
  std::vector<uint8_t> coverage;
};

class Face {
public:
  explicit Face(int points) : bytes_(ReadFileBytes(kDejaVuSans)) {
    FT_Init_FreeType(&library_);
    FT_New_Memory_Face(library_, bytes_.data(), FT_Long(bytes_.size()), 0, &face_);
    FT_Set_Char_Size(face_, points * 64, 0, 0, 0);
  }
  ~Face() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  FreeTypeGlyph Glyph(uint32_t codePoint) {
    FT_Load_Char(face_, codePoint, FT_LOAD_RENDER);
    FT_GlyphSlot g = face_->glyph;
    FreeTypeGlyph out{g->bitmap_left, g->bitmap_top, int(g->bitmap.width), int(g->bitmap.rows),
                      int((g->advance.x + 32) / 64), {}};
    for (int y = 0; y < out.rows; ++y)
      for (int x = 0; x < out.width; ++x)
        out.coverage.push_back(g->bitmap.buffer[y * g->bitmap.pitch + x]);
    return out;
  }

private:
  std::vector<uint8_t> bytes_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// Every glyph's ink sits in its cel where FreeType put it relative to the baseline, with
// FreeType's own coverage as alpha, and glyphs inside their advance are that wide.
TEST_F(OutlineFontTest, GlyphCelsMatchWhatFreeTypeReportsForTheFace) {
  vokText text;
  text.SetFont(80, -1, {255, 255, 255});
  ASSERT_EQ(text.GetFontKind(), kFontOutline);
  EXPECT_EQ(text.GetPointSize(), 11);
  TSprite *sprite = text.GetGlyphSprite();
  ASSERT_NE(sprite, nullptr);
  ASSERT_EQ(sprite->GetNumCels(0), 256);
  Face face(11);
  int above = 0;
  for (int c = 0; c < 256; ++c)
    above = std::max(above, face.Glyph(vokText::CharToUnicode(c)).top);
  const int height = sprite->GetHeight(0, 0);
  EXPECT_EQ(text.GetLineHeight(), height + 1);
  for (int c = 32; c < 256; ++c) {
    FreeTypeGlyph g = face.Glyph(vokText::CharToUnicode(c));
    ASSERT_EQ(sprite->GetHeight(0, c), height) << c;
    const int celWidth = sprite->GetWidth(0, c);
    if (g.left >= 0 && g.left + g.width <= g.advance) { // the advance, capped at 2 past narrow ink
      EXPECT_EQ(celWidth, g.width ? std::min(g.advance, g.width + 2) : g.advance) << c;
    }
    EXPECT_EQ(text.GetLeftOffset(c), std::min(g.left, 0)) << c;
    for (int y = 0; y < g.rows; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int cx = std::max(g.left, 0) + x, cy = above - g.top + y;
        if (cx >= celWidth || cy >= height)
          continue;
        uint8_t rgba[4];
        int kind = 0;
        sprite->GetPixel(0, c, cx, cy, rgba, kind);
        ASSERT_EQ(rgba[3], g.coverage[size_t(y * g.width + x)]) << "code " << c << " at " << x << "," << y;
      }
  }
  // Codes without a character render the font's missing glyph.
  EXPECT_EQ(sprite->GetWidth(0, 0x80), sprite->GetWidth(0, 0x8E));
  EXPECT_EQ(sprite->GetWidth(0, 0x80), face.Glyph(0xFFFE).advance);
}

TEST_F(OutlineFontTest, ColoursThatDifferOnlyInLowBitsShareOneCachedSprite) {
  vokText first, second, other;
  first.SetFont(80, 14, {255, 255, 255});
  second.SetFont(80, 14, {253, 254, 255});
  other.SetFont(80, 14, {0, 0, 255});
  EXPECT_EQ(first.GetGlyphSprite(), second.GetGlyphSprite());
  EXPECT_NE(first.GetGlyphSprite(), other.GetGlyphSprite());
  EXPECT_EQ(first.GetGlyphSprite()->GetNumber(), FontSpriteNumber(80, 14, 255, 255, 255));
  EXPECT_EQ(second.GetLineHeight(), first.GetLineHeight());
  TSprite *built = first.GetGlyphSprite();
  first.SetFont(80, -1, {255, 255, 255}); // size -1 resolves to 11: another sprite
  EXPECT_NE(first.GetGlyphSprite(), built);
  first.SetFont(80, 14, {255, 255, 255}); // back from the cache
  EXPECT_EQ(first.GetGlyphSprite(), built);
}

// Building a font's sprite on its first use is no failed load.
TEST_F(OutlineFontTest, AFirstUseTracesNoFailedLoad) {
  std::string log;
  compat::SetDebugOutput([&log](const char *text) { log += text; });
  vokText text;
  text.SetFont(80, 17, {10, 20, 30});
  compat::SetDebugOutput({});
  ASSERT_NE(text.GetGlyphSprite(), nullptr);
  EXPECT_EQ(log.find("failed to load"), std::string::npos) << log;
}

TEST_F(OutlineFontTest, MissingFontFileFallsBackToTheStandardFont) {
  ResourceManager *m = gApplication->GetResourceManager();
  m->FreeResource(m->GetResource(kResFNTF, 2100080));
  vokText text;
  text.SetFont(80, 12, {255, 0, 0});
  EXPECT_EQ(text.GetFont(), 31);
  EXPECT_EQ(text.GetFontKind(), kFontSheet);
}

// The three programs' font tables: the board games' outline font 80 (11 points by the
// table), the sampler's none (80 is a FONT font: missing, so font 2), the launcher's 80 to 86
// (11 points when no size is given; 84 to 86 keep an extra spacing of 2; 81 to 86 name
// settings records its table lacks: an assertion, then the end record's black one-bit
// rendering).
TEST_F(OutlineFontTest, EachProgramHasItsOwnFontTable) {
  ResourceManager *m = gApplication->GetResourceManager();
  auto face = ReadFileBytes(kDejaVuSans);
  AddToCache(new Resource(kResFNTF, 2100081, face.data(), uint32_t(face.size()), m));
  std::string log;
  compat::SetDebugOutput([&log](const char *text) { log += text; });
  struct Case {
    FrameworkGlobals::FontTable table;
    int font, size;
    int kind, number, points, spacing;
    bool asserts;
  } cases[] = {
      {FrameworkGlobals::kProgramFonts, 80, -1, kFontOutline, 80, 11, 0, false},
      {FrameworkGlobals::kSamplerFonts, 80, -1, kFontSheetRects, 2, -1, 0, false},
      {FrameworkGlobals::kLauncherFonts, 80, -1, kFontOutline, 80, 11, 0, false},
      {FrameworkGlobals::kLauncherFonts, 80, 14, kFontOutline, 80, 14, 0, false},
      {FrameworkGlobals::kLauncherFonts, 81, -1, kFontOutline, 81, 11, 0, true},
      {FrameworkGlobals::kLauncherFonts, 83, 9, kFontOutline, 83, 9, 0, true},
      {FrameworkGlobals::kLauncherFonts, 84, -1, kFontOutline, 84, 11, 2, true},
      {FrameworkGlobals::kLauncherFonts, 86, 12, kFontOutline, 86, 12, 2, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.table << " font " << c.font << " size " << c.size);
    gFramework.fontTable = c.table;
    log.clear();
    vokText text;
    text.SetFont(c.font, c.size, kDefaultTextColor);
    EXPECT_EQ(text.GetFontKind(), c.kind);
    EXPECT_EQ(text.GetFont(), c.number);
    EXPECT_EQ(text.GetExtraSpacing(), c.spacing);
    if (c.kind == kFontOutline) {
      EXPECT_EQ(text.GetPointSize(), c.points);
      EXPECT_EQ(text.GetGlyphSprite() != nullptr, true);
      // The spacing goes after every character: "ab" is a's and b's cels and twice it.
      text.SetText("ab");
      TSprite *sprite = text.GetGlyphSprite();
      EXPECT_EQ(text.GetUnwrappedWidth(), sprite->GetWidth(0, 'a') + sprite->GetWidth(0, 'b') + 2 * c.spacing);
    }
    EXPECT_EQ(log.find("false") != std::string::npos, c.asserts) << log;
  }
  gFramework.fontTable = FrameworkGlobals::kProgramFonts;
  compat::SetDebugOutput({});
}

// Only the sampler hands FreeType the raw codes 0x80 to 0x9F.
TEST(OutlineFontCodes, TheSamplerPassesRawCodes) {
  const struct {
    FrameworkGlobals::FontTable table;
    int code;
    uint32_t point;
  } cases[] = {
      {FrameworkGlobals::kProgramFonts, 0x93, 0x201C}, {FrameworkGlobals::kLauncherFonts, 0x80, 0xFFFE},
      {FrameworkGlobals::kSamplerFonts, 0x93, 0x93},   {FrameworkGlobals::kSamplerFonts, 0x80, 0x80},
      {FrameworkGlobals::kSamplerFonts, 0xE9, 0xE9},   {FrameworkGlobals::kProgramFonts, 0x41, 0x41},
  };
  for (const auto &c : cases) {
    gFramework.fontTable = c.table;
    EXPECT_EQ(vokText::CharToUnicode(c.code), c.point) << c.table << " " << c.code;
  }
  gFramework.fontTable = FrameworkGlobals::kProgramFonts;
}

// Ink that would fall past the cel's right or bottom edge is dropped, not written.
TEST(GlyphImage, InkOutsideTheImageIsClippedAndReported) {
  const int w = 4, h = 3;
  std::vector<uint8_t> image(4 * w * h + 64, 0xEE); // a guard after the picture
  std::vector<uint8_t> grey(5 * 5, 200);
  GlyphBitmap bitmap{5, 5, 5, grey.data(), false};
  const uint8_t rgb[3] = {1, 2, 3};
  EXPECT_FALSE(PutGlyphBitmap(bitmap, image.data(), w, h, 2, 1, rgb));
  for (size_t i = 4 * w * h; i < image.size(); ++i)
    ASSERT_EQ(image[i], 0xEE) << i;
  EXPECT_EQ(image[4 * (1 * w + 2) + 3], 200); // inside: written
  EXPECT_EQ(image[4 * (0 * w + 2) + 3], 0xEE); // above the bitmap: untouched
  uint8_t bits[2] = {0xA0, 0x00};                // one-bit rows, most significant bit first
  GlyphBitmap mono{2, 3, 1, bits, true};
  std::vector<uint8_t> small(4 * 3 * 2, 0);
  EXPECT_TRUE(PutGlyphBitmap(mono, small.data(), 3, 2, 0, 0, rgb));
  EXPECT_EQ(small[3], 255);
  EXPECT_EQ(small[7], 0);
  EXPECT_EQ(small[11], 255);
}
} // namespace
