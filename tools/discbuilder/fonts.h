// The data set's fonts, rendered from font files through FreeType and turned into sprites
// with the framework's own image builder: sheet fonts ("TEX ", one cel a character, as the
// text code indexes them) and FONT fonts (a "FONT" table of glyph rectangles on one sheet).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
// Where font files named in the manifest are found (the DejaVu fonts of Debian).
std::filesystem::path FontFolder();

struct RenderedFont {
  std::string error;          // empty on success
  std::vector<uint8_t> sheet; // the "TEX " image
  std::vector<uint8_t> font;  // the "FONT" table (FONT fonts only)
};

// 191 cels: cel 0 blank, cel c - 32 for 0x21..0x7F, cel c - 65 for 0xA1..0xFF; each the
// advance less the spacing the font table adds after every character.
RenderedFont RenderSheetFont(const std::filesystem::path &file, int points, uint32_t rgb, int spacing);
// One line of Windows-1252 text as an RGBA picture as wide as its advances, for labels
// drawn into control pictures.
struct RenderedLine {
  std::string error; // empty on success
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};
RenderedLine RenderLine(const std::filesystem::path &file, int points, uint32_t rgb, const std::string &text);

// One character by its Unicode code point, as wide as its advance and as high as the face.
RenderedLine RenderCodePoint(const std::filesystem::path &file, int points, uint32_t rgb, uint32_t codePoint);

// 137 glyphs: the codes below 0x80 and ten more from 0x80 up, on the sheet numbered `sheet`.
RenderedFont RenderRectFont(const std::filesystem::path &file, int points, uint32_t rgb, uint16_t sheet);

// A picture of width x height as r, g, b, a rows, opaque.
struct TextPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};
// Lines of text in colour RRGGBB, centred one under the other over the picture; gives an
// empty text on success, else what went wrong.
std::string DrawTextLines(const std::filesystem::path &file, int points, uint32_t rgb,
                          const std::vector<std::string> &lines, TextPicture &picture);
} // namespace discbuilder
