// Sprites drawn from a text file of shapes and labels, one cel after another on a canvas of
// a given size. Each cel is trimmed to its ink and keeps where it stood on the canvas as its
// offsets, so a view at (0, 0) shows every cel in its own place on the screen.
//   size W H                                  the canvas (first line)
//   cel                                       starts a cel
//   SHAPE X Y W H RRGGBB [label words...]     rect, frame, border, disc, up or down, with a
//                                             label centred on it in a colour that reads
//   text X Y W H RRGGBB PIXELS words...       a bold text centred in the box, in the colour
//   quad X1 Y1 X2 Y2 X3 Y3 X4 Y4 RRGGBB       four corners in order, filled (pixel centres
//                                             inside by the even-odd rule)
//   quadline X1 Y1 .. X4 Y4 RRGGBB            the same corners' edges, 2 pixels wide
//   enclosed RRGGBB                           fills the undrawn pixels that the cel's
//                                             drawing so far cuts off from its edge
//   origin X Y                                the canvas point that stands at the view's
//                                             position (default 0 0), for a picture whose
//                                             place lies right of or below its ink
// A label's \uXXXX is the code point of its four hex digits (so the chess glyphs U+2654 to
// U+265F can be drawn). '#' starts a comment. Nothing drawn is transparent.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TEX;

namespace discbuilder {
// The "TEX " bytes, or empty with the reason in `error`.
std::vector<uint8_t> MakeDrawnSprite(const std::string &text, std::string &error);
// Adds a cel of 0x00RRGGBB pixels, top row first, trimmed to its ink: the key colour
// 0xFF00FF is clear.
void AddKeyedCel(TEX &tex, const std::vector<uint32_t> &pixels, int width, int height);
} // namespace discbuilder
