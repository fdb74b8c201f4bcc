// GDI text over FreeType. Glyphs are rendered one bit a pixel, so text keeps exact
// colours (the handheld code keys text images out by colour).
#include "backend/gdi_objects.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace compat {
// Draws and measures text in a context's selected font. The calls find a face through FaceOf,
// decode UTF-16 to code points and take advances and ink from the glyph cache that FontFace::Get
// fills on demand. DrawTextW strips prefixes and breaks lines before handing them to DrawLine,
// while ExtTextOutW gives it one line directly. Font objects of the same file, height and width
// share one face, loaded at first use and freed with its last holder.
struct Glyph {
  int width = 0, height = 0, left = 0, top = 0, advance = 0;
  std::vector<uint8_t> ink; // width * height, 1 where the glyph is
};

struct FontFace {
  FT_Face face = nullptr;
  // In pixels. Without a font file only em and ascent are set, so a line still has a height though
  // nothing is drawn.
  int ascent = 0, descent = 0, externalLeading = 0, averageWidth = 0, maxWidth = 0, em = 0;
  // References from Get survive later insertions, since unordered_map does not move its elements,
  // but not the clear() in LoadFace.
  std::unordered_map<uint32_t, Glyph> glyphs;
  ~FontFace() {
    if (face)
      FT_Done_Face(face);
  }
  const Glyph &Get(uint32_t code);
};

namespace {
const char *kFontFolder = "/usr/share/fonts/truetype/dejavu/";
const int kDefaultEm = 12;

// Initialised once and not retried: after a failure it stays null and LoadFace makes faces without
// glyphs.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0)
      l = nullptr;
    return l;
  }();
  return library;
}

std::string FaceName(const LOGFONTW &log) {
  std::string name;
  for (WCHAR c : log.lfFaceName) {
    if (!c)
      break;
    name += char(c < 0x80 ? std::tolower(c) : '?');
  }
  return name;
}

// The DejaVu file that stands in for a face name and style.
std::string FontFile(const LOGFONTW &log) {
  // Matching is by substring, and a name with none of the words falls to the sans family: "Arial"
  // at weight 700 with italic gives DejaVuSans-BoldOblique.ttf.
  std::string name = FaceName(log);
  auto has = [&](const char *word) { return name.find(word) != std::string::npos; };
  bool serif = has("times") || has("roman") || has("serif");
  bool mono = has("courier") || has("mono");
  bool bold = log.lfWeight >= 600, italic = log.lfItalic != 0;
  std::string family = mono ? "DejaVuSansMono" : serif ? "DejaVuSerif" : "DejaVuSans";
  std::string slant = serif ? "Italic" : "Oblique";
  std::string style = bold && italic ? "-Bold" + slant : bold ? "-Bold" : italic ? "-" + slant : "";
  return kFontFolder + family + style + ".ttf";
}

// A negative height is the em size itself, a positive one the whole cell, ascender to descender.
// With 2000 units per em, ascender 1800 and descender -600, the cell is 2400 units, so height 24
// gives an em of 20.
int EmFor(FT_Face face, LONG height) {
  if (height < 0)
    return int(-height);
  if (height == 0 || !face)
    return kDefaultEm;
  double cell = double(face->ascender - face->descender);
  return std::max(1, int(std::lround(height * face->units_per_EM / (cell > 0 ? cell : face->units_per_EM))));
}

std::shared_ptr<FontFace> LoadFace(const LOGFONTW &log) {
  // Weak pointers, so the cache does not keep a face alive; an expired entry is loaded again and
  // overwritten.
  static std::map<std::tuple<std::string, LONG, LONG>, std::weak_ptr<FontFace>> cache;
  std::string file = FontFile(log);
  auto key = std::make_tuple(file, log.lfHeight, log.lfWidth);
  if (auto known = cache[key].lock())
    return known;
  auto font = std::make_shared<FontFace>();
  if (Library() && FT_New_Face(Library(), file.c_str(), 0, &font->face) != 0)
    font->face = nullptr;
  font->em = EmFor(font->face, log.lfHeight);
  if (font->face) {
    FT_Set_Pixel_Sizes(font->face, 0, FT_UInt(font->em));
    if (log.lfWidth > 0) {
      // Scales the horizontal size so that 'x' advances by about lfWidth: with em 12, a natural
      // advance of 7 and lfWidth 14, it becomes 24. The glyph measured here has the old size and
      // must leave the cache before the new size is set.
      int natural = font->Get('x').advance;
      font->glyphs.clear();
      if (natural > 0)
        FT_Set_Pixel_Sizes(font->face, FT_UInt(std::max<LONG>(1, font->em * log.lfWidth / natural)),
                           FT_UInt(font->em));
    }
    // FreeType gives these in 1/64 pixel. Adding 63 before the shift rounds up, adding 32 rounds
    // to nearest: an ascender of 700 becomes 11. The descender is negative below the baseline,
    // hence the sign change.
    const FT_Size_Metrics &m = font->face->size->metrics;
    font->ascent = int((m.ascender + 63) >> 6);
    font->descent = int((-m.descender + 63) >> 6);
    font->externalLeading = std::max(0, int((m.height + 32) >> 6) - font->ascent - font->descent);
    font->averageWidth = font->Get('x').advance;
    font->maxWidth = int((m.max_advance + 63) >> 6);
  } else {
    font->ascent = font->em;
  }
  cache[key] = font;
  return font;
}

FontFace &FaceOf(DeviceContext *dc) {
  FontObject *font = dc->state.font ? dc->state.font : StockFont();
  if (!font->face)
    font->face = LoadFace(font->log);
  return *font->face;
}

std::u32string Decode(const WCHAR *text, int count) {
  std::u32string out;
  for (int i = 0; i < count; ++i) {
    uint32_t c = text[i];
    // Joins a surrogate pair: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600. A lone half,
    // or one whose partner lies beyond count, passes through unchanged.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    out += char32_t(c);
  }
  return out;
}

// A negative count means zero-terminated text. Null text counts as empty whatever the count, so
// Decode never reads it.
int Length(const WCHAR *text, int count) {
  if (!text)
    return 0;
  if (count >= 0)
    return count;
  int n = 0;
  while (text[n])
    ++n;
  return n;
}

int Width(FontFace &font, const std::u32string &text) {
  int width = 0;
  for (char32_t c : text)
    width += font.Get(c).advance;
  return width;
}

// Right and bottom are exclusive. Narrowing to a rectangle that lies apart can leave left beyond
// right; the pixel tests then let nothing through.
struct Clip {
  int left, top, right, bottom;
};

// The context's drawing bounds, narrowed to rect when one is given.
Clip Bounds(DeviceContext *dc, const RECT *rect) {
  RECT b = DrawBounds(dc);
  Clip c{int(b.left), int(b.top), int(b.right), int(b.bottom)};
  if (rect)
    c = {std::max<int>(c.left, rect->left), std::max<int>(c.top, rect->top),
         std::min<int>(c.right, rect->right), std::min<int>(c.bottom, rect->bottom)};
  return c;
}

void FillClipped(BitmapObject *target, RECT r, const Clip &clip, uint32_t pixel) {
  r = {std::max<LONG>(r.left, clip.left), std::max<LONG>(r.top, clip.top), std::min<LONG>(r.right, clip.right),
       std::min<LONG>(r.bottom, clip.bottom)};
  if (r.left < r.right && r.top < r.bottom)
    target->Fill(r, pixel);
}

// Draws one line with its top at y; answers its width.
int DrawLine(DeviceContext *dc, BitmapObject *target, int x, int y, const std::u32string &text,
             const Clip &clip, bool opaque, const int *dx) {
  FontFace &font = FaceOf(dc);
  int width = 0;
  // dx replaces the font's advances and needs one entry per code point, not per UTF-16 unit.
  for (size_t i = 0; i < text.size(); ++i)
    width += dx ? dx[i] : font.Get(text[i]).advance;
  int height = font.ascent + font.descent;
  // The whole background goes down before any glyph; filling per character would erase ink that
  // overhangs its neighbour.
  if (opaque)
    FillClipped(target, {x, y, x + width, y + height}, clip, PixelOf(dc->state.backColour));
  uint32_t ink = PixelOf(dc->state.textColour);
  int penX = x, baseline = y + font.ascent;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph &g = font.Get(text[i]);
    for (int row = 0; row < g.height; ++row) {
      // A glyph's top counts upwards from the baseline: with baseline 20 and top 9 its first row
      // is 11.
      int py = baseline - g.top + row;
      if (py < clip.top || py >= clip.bottom)
        continue;
      for (int col = 0; col < g.width; ++col) {
        int px = penX + g.left + col;
        if (g.ink[size_t(row * g.width + col)] && px >= clip.left && px < clip.right)
          target->Put(px, py, ink);
      }
    }
    penX += dx ? dx[i] : g.advance;
  }
  const LOGFONTW &log = (dc->state.font ? dc->state.font : StockFont())->log;
  if (log.lfUnderline)
    FillClipped(target, {x, baseline + 1, x + width, baseline + 2}, clip, ink);
  if (log.lfStrikeOut)
    FillClipped(target, {x, baseline - font.ascent / 3, x + width, baseline - font.ascent / 3 + 1}, clip, ink);
  return width;
}

// '&' marks the next character as a mnemonic; "&&" is a plain '&'.
std::u32string StripPrefixes(const std::u32string &text) {
  // The character after '&' is copied without being examined, so "&Cut && Paste" becomes "Cut &
  // Paste". A lone '&' at the end is dropped.
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'&' && i + 1 < text.size())
      ++i;
    else if (text[i] == U'&')
      continue;
    out += text[i];
  }
  return out;
}

std::vector<std::u32string> BreakLines(FontFace &font, const std::u32string &text, UINT format, int width) {
  std::vector<std::u32string> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(text);
    return lines;
  }
  std::u32string line;
  auto flush = [&] {
    // Spaces at a break would otherwise count in the line's width and shift centred or
    // right-aligned text.
    while (!line.empty() && line.back() == U' ' && (format & DT_WORDBREAK))
      line.pop_back();
    lines.push_back(line);
    line.clear();
  };
  // Runs one step past the end to flush the last line, so empty text still gives one empty line.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      flush();
      continue;
    }
    if (text[i] == U'\r')
      continue;
    if (!(format & DT_WORDBREAK) || text[i] == U' ') {
      line += text[i];
      continue;
    }
    size_t end = i;
    while (end < text.size() && text[end] != U' ' && text[end] != U'\n' && text[end] != U'\r')
      ++end;
    std::u32string word = text.substr(i, end - i);
    // Breaks come only before a word. One wider than the rectangle stays whole on its own line, as
    // an empty line is not flushed.
    if (!line.empty() && Width(font, line + word) > width)
      flush();
    line += word;
    // Stops on the word's last character, so the loop's increment lands on the separator and
    // handles it.
    i = end - 1;
  }
  return lines;
}
} // namespace

const Glyph &FontFace::Get(uint32_t code) {
  auto found = glyphs.find(code);
  if (found != glyphs.end())
    return found->second;
  // Inserted before loading, so control characters and failed loads are remembered as blank glyphs
  // with no advance.
  Glyph &g = glyphs[code];
  if (!face || code < 0x20 ||
      FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
    return g;
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap &b = slot->bitmap;
  g.width = int(b.width);
  g.height = int(b.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.advance = int((slot->advance.x + 32) >> 6);
  g.ink.assign(size_t(g.width) * size_t(g.height), 0);
  for (int row = 0; row < g.height; ++row) {
    // The slot's bitmap is overwritten by the next load, so the ink is copied out. Rows are pitch
    // bytes apart, which may exceed the width.
    const unsigned char *bits = b.buffer + row * b.pitch;
    for (int col = 0; col < g.width; ++col) {
      // Packed bits start at the high end: column 10 is bit 5 of byte 1. Other formats are read as
      // a byte per pixel and cut at half.
      bool on = b.pixel_mode == FT_PIXEL_MODE_MONO ? (bits[col >> 3] >> (7 - (col & 7))) & 1 : bits[col] >= 128;
      g.ink[size_t(row * g.width + col)] = on;
    }
  }
  return g;
}

FontObject *StockFont() {
  static FontObject *font = [] {
    auto *f = new FontObject;
    f->stock = true;
    f->log.lfHeight = -kDefaultEm;
    f->log.lfWeight = FW_NORMAL;
    LiveObjectsInsert(f);
    return f;
  }();
  return font;
}
} // namespace compat

using namespace compat;

HFONT CreateFontIndirectW(const LOGFONTW *log) {
  if (!log)
    return nullptr;
  // Only the description is copied; the font file is opened when FaceOf first needs it, so a
  // missing file does not fail here.
  auto *font = new FontObject;
  font->log = *log;
  LiveObjectsInsert(font);
  return reinterpret_cast<HFONT>(font);
}

BOOL GetTextMetricsW(HDC handle, TEXTMETRICW *metrics) {
  DeviceContext *dc = Dc(handle);
  if (!dc || !metrics)
    return FALSE;
  FontFace &font = FaceOf(dc);
  const LOGFONTW &log = (dc->state.font ? dc->state.font : StockFont())->log;
  metrics->tmAscent = font.ascent;
  metrics->tmDescent = font.descent;
  metrics->tmHeight = font.ascent + font.descent;
  // The part of the line height beyond the em: ascent 12, descent 3 and em 12 give 3.
  metrics->tmInternalLeading = std::max(0, metrics->tmHeight - font.em);
  metrics->tmExternalLeading = font.externalLeading;
  metrics->tmAveCharWidth = font.averageWidth;
  metrics->tmMaxCharWidth = font.maxWidth;
  metrics->tmWeight = log.lfWeight ? log.lfWeight : FW_NORMAL;
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC handle, const WCHAR *text, int count, SIZE *size) {
  DeviceContext *dc = Dc(handle);
  if (!dc || !size || count < 0 || (count > 0 && !text))
    return FALSE;
  FontFace &font = FaceOf(dc);
  size->cx = Width(font, Decode(text, count));
  size->cy = font.ascent + font.descent;
  return TRUE;
}

int DrawTextW(HDC handle, const WCHAR *text, int count, RECT *rect, UINT format) {
  DeviceContext *dc = Dc(handle);
  if (!dc || !rect)
    return 0;
  FontFace &font = FaceOf(dc);
  std::u32string decoded = Decode(text, Length(text, count));
  if (!(format & DT_NOPREFIX))
    decoded = StripPrefixes(decoded);
  int lineHeight = font.ascent + font.descent;
  std::vector<std::u32string> lines = BreakLines(font, decoded, format, rect->right - rect->left);
  int height = lineHeight * int(lines.size());
  // Measuring only: right and bottom are changed, left and top stay, and nothing is drawn.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const auto &line : lines)
      widest = std::max(widest, Width(font, line));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  BitmapObject *target = dc->state.bitmap;
  Clip clip = Bounds(dc, (format & DT_NOCLIP) ? nullptr : rect);
  int y = rect->top;
  // Vertical alignment applies to single lines only. In a rectangle from 0 to 30, a 14-pixel line
  // is centred at y 8.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      y = (rect->top + rect->bottom - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      y = rect->bottom - lineHeight;
  }
  for (const auto &line : lines) {
    int width = Width(font, line);
    int x = (format & DT_CENTER) ? (rect->left + rect->right - width) / 2
            : (format & DT_RIGHT) ? rect->right - width
                                  : rect->left;
    DrawLine(dc, target, x, y, line, clip, dc->state.backMode == OPAQUE, nullptr);
    y += lineHeight;
  }
  // Measured from the rectangle's top, so an alignment offset is included: the centred line above
  // returns 22.
  return y - rect->top;
}

BOOL ExtTextOutW(HDC handle, int x, int y, UINT options, const RECT *rect, const WCHAR *text, UINT count,
                 const int *dx) {
  DeviceContext *dc = Dc(handle);
  if (!dc || (count > 0 && !text))
    return FALSE;
  BitmapObject *target = dc->state.bitmap;
  // This fill ignores ETO_CLIPPED, which limits just the text.
  if ((options & ETO_OPAQUE) && rect)
    FillClipped(target, *rect, Bounds(dc, nullptr), PixelOf(dc->state.backColour));
  Clip clip = Bounds(dc, (options & ETO_CLIPPED) ? rect : nullptr);
  std::u32string decoded = Decode(text, int(count));
  bool opaque = !(options & ETO_OPAQUE) && dc->state.backMode == OPAQUE;
  // dx holds one advance per UTF-16 unit. A joined surrogate pair makes the decoded text shorter
  // and would misalign the entries, so the font's own advances are used then.
  DrawLine(dc, target, x, y, decoded, clip, opaque, decoded.size() == count ? dx : nullptr);
  return TRUE;
}

BOOL GetCharWidth32W(HDC handle, UINT first, UINT last, int *widths) {
  DeviceContext *dc = Dc(handle);
  if (!dc || !widths || last < first)
    return FALSE;
  FontFace &font = FaceOf(dc);
  // The range includes last, so widths needs last - first + 1 entries.
  for (UINT unit = first; unit <= last; ++unit)
    widths[unit - first] = font.Get(unit).advance;
  return TRUE;
}
