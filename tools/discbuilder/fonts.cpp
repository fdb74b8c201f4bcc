/*
 * Renders characters from a font file through FreeType into small RGBA pictures and assembles
 * those into one cel a character, one sheet with a rectangle table, a single line, or text blended
 * over a picture. Each public render function opens its own Face, which holds the font's bytes and
 * the FreeType handles for the length of the call, and passes a failure to open back as text.
 * Glyphs of a face share one height, with the baseline at the rounded ascent, so their pictures
 * can be joined side by side without aligning them.
 */
#include "fonts.h"
#include "platform/codepage.h"
#include "platform/glyphimage.h"
#include "packages.h"
#include "platform/texbuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <iterator>

namespace discbuilder {
namespace {
namespace fs = std::filesystem;

// The codes of FONT glyphs 0x7F onward.
constexpr uint8_t kRectFontExtras[] = {0x8E, 0xA1, 0xA5, 0xA8, 0xA9, 0xAA, 0xD2, 0xD3, 0xD4, 0xD5};
constexpr int kRectGlyphs = 0x7F + sizeof kRectFontExtras;
constexpr int kSheetCels = 191;
constexpr int kSheetRowWidth = 480; // glyph rows stay well inside what one coded row can hold

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

class Face {
public:
  // The face belongs to the library, so it is released first. Either handle can still be null when
  // Open failed early.
  ~Face() {
    if (face_)
      FT_Done_Face(face_);
    if (library_)
      FT_Done_FreeType(library_);
  }
  // The face at a size, its glyphs to be drawn in colour RRGGBB.
  std::string Open(const fs::path &file, int points, uint32_t rgb) {
    for (int k = 0; k < 3; ++k)
      rgb_[k] = static_cast<uint8_t>(rgb >> (16 - 8 * k));
    std::ifstream in(file, std::ios::binary);
    // The member keeps these bytes because FT_New_Memory_Face does not copy them; they must
    // outlive the face.
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes_.empty())
      return "cannot read font " + file.string();
    // The size is in 64ths of a point, and the zero resolutions mean 72 dpi, so a point is a
    // pixel.
    if (points < 4 || points > 63 || FT_Init_FreeType(&library_) ||
        FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_) ||
        FT_Set_Char_Size(face_, points * 64, 0, 0, 0))
      return "cannot open font " + file.string() + " at " + std::to_string(points) + " points";
    // Both metrics are in 64ths of a pixel and rounded up, so 800 (12.5 pixels) gives 13; the
    // descender is negative below the baseline and is turned round first.
    ascent_ = static_cast<int>((face_->size->metrics.ascender + 63) / 64);
    height_ = ascent_ + static_cast<int>((-face_->size->metrics.descender + 63) / 64);
    return "";
  }
  int Height() const { return height_; }
  // The character its advance less the font's spacing wide (at least its ink), baseline
  // at the ascent; ink past the picture's edges is clipped.
  Picture Render(int code, int spacing = 0, bool unicode = false) {
    Picture p;
    p.height = height_;
    // A character that fails to load returns a picture of width 0 without pixels, so it adds
    // nothing to a line.
    if (FT_Load_Char(face_, unicode ? static_cast<FT_ULong>(code) : Windows1252ToUnicode(code), FT_LOAD_RENDER) != 0)
      return p;
    const FT_GlyphSlot g = face_->glyph;
    const int left = std::max(g->bitmap_left, 0);
    // Rounds the advance to whole pixels before taking off the spacing: 650 gives 10, and a
    // spacing of 1 leaves 9 unless the ink needs more.
    p.width = std::max(static_cast<int>((g->advance.x + 32) / 64) - spacing, left + static_cast<int>(g->bitmap.width));
    p.width = std::max(p.width, 1);
    p.rgba.assign(4 * static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
    GlyphBitmap b{static_cast<int>(g->bitmap.rows), static_cast<int>(g->bitmap.width), g->bitmap.pitch,
                  g->bitmap.buffer, g->bitmap.pixel_mode == FT_PIXEL_MODE_MONO};
    PutGlyphBitmap(b, p.rgba.data(), p.width, p.height, left, ascent_ - g->bitmap_top, rgb_);
    return p;
  }

private:
  std::vector<uint8_t> bytes_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int ascent_ = 0, height_ = 0;
  uint8_t rgb_[3] = {};
};

// Skips 0x80 to 0xA0: cel 95 is code 127, cel 96 is code 161 and cel 190 is code 255.
int SheetCelCode(int cel) { return cel == 0 ? ' ' : cel < 96 ? cel + 32 : cel + 65; }
int RectGlyphCode(int glyph) { return glyph < 0x7F ? glyph : kRectFontExtras[glyph - 0x7F]; }

// One line of text on a picture as wide as its advances and as high as the face.
RenderedLine RenderRun(Face &face, const std::string &text) {
  RenderedLine out;
  std::vector<Picture> glyphs;
  for (unsigned char c : text) {
    glyphs.push_back(face.Render(c));
    out.width += glyphs.back().width;
  }
  out.height = face.Height();
  out.rgba.assign(4 * static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  int x = 0;
  for (const Picture &g : glyphs) {
    for (int row = 0; row < g.height && row < out.height; ++row)
      std::copy_n(g.rgba.begin() + 4 * row * g.width, 4 * g.width, out.rgba.begin() + 4 * (row * out.width + x));
    x += g.width;
  }
  return out;
}

// Low byte first; bits above the sixteenth are dropped.
void Put16(std::vector<uint8_t> &out, int v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
} // namespace

fs::path FontFolder() { return "/usr/share/fonts/truetype/dejavu"; }

RenderedFont RenderSheetFont(const fs::path &file, int points, uint32_t rgb, int spacing) {
  RenderedFont out;
  Face face;
  if (out.error = face.Open(file, points, rgb); !out.error.empty())
    return out;
  TEX tex;
  for (int cel = 0; cel < kSheetCels; ++cel) {
    Picture p = face.Render(SheetCelCode(cel), spacing);
    tex.AddImage(p.rgba.data(), p.width, p.height, 4, false, true);
  }
  out.sheet = SerializedSprite(tex);
  return out;
}

RenderedLine RenderLine(const fs::path &file, int points, uint32_t rgb, const std::string &text) {
  Face face;
  if (std::string error = face.Open(file, points, rgb); !error.empty())
    return {error, 0, 0, {}};
  return RenderRun(face, text);
}

RenderedLine RenderCodePoint(const fs::path &file, int points, uint32_t rgb, uint32_t codePoint) {
  Face face;
  if (std::string error = face.Open(file, points, rgb); !error.empty())
    return {error, 0, 0, {}};
  Picture p = face.Render(static_cast<int>(codePoint), 0, true);
  // Render gives width 0 when loading fails and at least 1 otherwise, so 1 or less is taken as no
  // glyph.
  if (p.width <= 1)
    return {"no glyph for U+" + std::to_string(codePoint) + " in " + file.string(), 0, 0, {}};
  return {"", p.width, p.height, p.rgba};
}

// Glyphs side by side in rows of the sheet, one clear column between them; control codes
// get the blank's width and no ink.
RenderedFont RenderRectFont(const fs::path &file, int points, uint32_t rgb, uint16_t sheet) {
  RenderedFont out;
  Face face;
  if (out.error = face.Open(file, points, rgb); !out.error.empty())
    return out;
  std::vector<Picture> glyphs;
  for (int i = 0; i < kRectGlyphs; ++i)
    glyphs.push_back(face.Render(i < ' ' ? ' ' : RectGlyphCode(i)));
  const int h = face.Height();
  std::vector<int> left(kRectGlyphs), top(kRectGlyphs);
  int x = 0, y = 0;
  for (int i = 0; i < kRectGlyphs; ++i) {
    // Wraps when the glyph itself would pass the edge; its clear column may. At x = 470 a width of
    // 10 still fits and 11 starts a new row.
    if (x + glyphs[static_cast<size_t>(i)].width > kSheetRowWidth) {
      x = 0;
      y += h;
    }
    left[static_cast<size_t>(i)] = x;
    top[static_cast<size_t>(i)] = y;
    x += glyphs[static_cast<size_t>(i)].width + 1;
  }
  Picture page;
  page.width = kSheetRowWidth;
  page.height = y + h;
  page.rgba.assign(4 * static_cast<size_t>(page.width) * static_cast<size_t>(page.height), 0);
  for (int i = 0; i < kRectGlyphs; ++i) {
    const Picture &g = glyphs[static_cast<size_t>(i)];
    if (i < ' ')
      continue;
    for (int row = 0; row < g.height; ++row)
      std::copy_n(g.rgba.begin() + 4 * row * g.width, 4 * g.width,
                  page.rgba.begin() + 4 * ((top[static_cast<size_t>(i)] + row) * page.width + left[static_cast<size_t>(i)]));
  }
  TEX tex;
  tex.AddImage(page.rgba.data(), page.width, page.height, 4, false, false);
  out.sheet = SerializedSprite(tex);
  // Six words lead the table: the first is the sheet's number, the fifth one more than the glyph
  // height and the last the glyph count.
  for (int v : {int{sheet}, 0, 0, 0, h + 1, kRectGlyphs})
    Put16(out.font, v);
  for (int i = 0; i < kRectGlyphs; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The corners are inclusive, hence the - 1: a glyph 8 wide at column 20 ends at 27.
    for (int v : {top[k], left[k], top[k] + h - 1, left[k] + glyphs[k].width - 1})
      Put16(out.font, v);
  }
  return out;
}

std::string DrawTextLines(const fs::path &file, int points, uint32_t rgb, const std::vector<std::string> &lines,
                          TextPicture &picture) {
  Face face;
  if (std::string error = face.Open(file, points, rgb); !error.empty())
    return error;
  const int lineHeight = face.Height() + face.Height() / 3;
  // Becomes negative when the lines are higher than the picture; the test in the loop then cuts
  // off what sticks out.
  int top = (picture.height - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const std::string &line : lines) {
    const RenderedLine run = RenderRun(face, line);
    const int left = (picture.width - run.width) / 2;
    for (int y = 0; y < run.height; ++y)
      for (int x = 0; x < run.width; ++x) {
        const int px = left + x, py = top + y;
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
          continue;
        const uint8_t *ink = &run.rgba[4 * (static_cast<size_t>(y) * static_cast<size_t>(run.width) + x)];
        uint8_t *to = &picture.rgba[4 * (static_cast<size_t>(py) * static_cast<size_t>(picture.width) + px)];
        // Weights the text by its alpha over the old colour; the picture's own alpha is left as it
        // was.
        for (int k = 0; k < 3; ++k)
          to[k] = static_cast<uint8_t>((ink[k] * ink[3] + to[k] * (255 - ink[3])) / 255);
      }
    top += lineHeight;
  }
  return "";
}
} // namespace discbuilder
