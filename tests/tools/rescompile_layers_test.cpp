// Pictures of the resource compiler with layers: shapes in their own rectangles and text.
#include "tools/rescompile/encode.h"
#include "tools/rescompile/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Pixels run row by row from the top, unlike the bottom-first rows of a bitmap resource.
uint32_t At(const std::vector<uint32_t> &pixels, int width, int x, int y) { return pixels[size_t(y * width + x)]; }

// Fills in the fields a plain shape needs; the text fields keep their defaults.
rescompile::Layer Shape(const char *shape, int x, int y, int width, int height, uint32_t colour) {
  rescompile::Layer l;
  l.shape = shape, l.x = x, l.y = y, l.width = width, l.height = height, l.colour = colour;
  return l;
}
} // namespace

TEST(RescompileLayers, ShapesAndTextAreDrawnInOrderOverTheBase) {
  std::istringstream script(
      "dib 7 20 30 rect #00ff00 on rect 0 3 14 22 #c4a46a on border 3 0 14 22 #7a6040 "
      "on disc 6 10 8 8 #2050c0 text 3 0 14 10 #000000 9 \"5\"\n");
  std::vector<rescompile::Resource> out;
  std::string error;
  ASSERT_TRUE(rescompile::Compile(script, out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].typeName, "DIB");

  // The same picture as in the script, built by hand without its text, so that the pixels can be
  // read straight from DrawPicture and no glyph can cover a tested point.
  rescompile::Picture p;
  p.width = 20, p.height = 30, p.shape = "rect", p.colour = 0x00FF00;
  p.layers = {Shape("rect", 0, 3, 14, 22, 0xC4A46A), Shape("border", 3, 0, 14, 22, 0x7A6040),
              Shape("disc", 6, 10, 8, 8, 0x2050C0)};
  std::vector<uint32_t> pixels = rescompile::DrawPicture(p);
  EXPECT_EQ(At(pixels, 20, 0, 0), 0x00FF00u) << "the base shows where no layer is";
  EXPECT_EQ(At(pixels, 20, 1, 10), 0xC4A46Au);
  // The border's box starts at x = 3, so column 3 is its left edge, while (5, 5) is inside it and
  // keeps the rectangle's colour.
  EXPECT_EQ(At(pixels, 20, 3, 5), 0x7A6040u) << "the border's left column, over the rectangle";
  EXPECT_EQ(At(pixels, 20, 5, 5), 0xC4A46Au) << "a border leaves its inside";
  EXPECT_EQ(At(pixels, 20, 10, 14), 0x2050C0u);
  // The rectangle ends at x = 13 and the border at x = 16, so (18, 28) is outside every layer.
  EXPECT_EQ(At(pixels, 20, 18, 28), 0x00FF00u);
}

TEST(RescompileLayers, MalformedLayersAreReported) {
  // An unknown shape, a rectangle that stops before its height and colour, and a text without
  // quotes.
  for (const char *line : {"dib 7 20 30 rect #00ff00 on star 0 0 4 4 #ffffff", "dib 7 20 30 rect #00ff00 on rect 0 0 4",
                           "dib 7 20 30 rect #00ff00 text 0 0 4 4 #ffffff 9 nope"}) {
    std::istringstream script(line);
    std::vector<rescompile::Resource> out;
    std::string error;
    EXPECT_FALSE(rescompile::Compile(script, out, error)) << line;
    // A refusal must also come with a message, not just a false result.
    EXPECT_FALSE(error.empty());
  }
}
