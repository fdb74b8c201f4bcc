// Layered pictures and text files in a resource script.
#include "tools/rescompile/encode.h"
#include "tools/rescompile/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Skips the 40-byte bitmap header and turns y, counted from the top, into a bottom-first row. In a
// 20x20 picture (1, 1) is row 18, pixel 361, byte 40 + 361 * 4 = 1484. Blue is stored first, so
// the result reads as 0xRRGGBB.
uint32_t PixelAt(const rescompile::Resource &bitmap, int width, int height, int x, int y) {
  size_t at = 40 + size_t((height - 1 - y) * width + x) * 4; // rows bottom first
  const uint8_t *p = bitmap.bytes.data() + at;
  return uint32_t(p[0] | p[1] << 8 | p[2] << 16);
}
} // namespace

TEST(ResourceScript, PictureLayersDrawInOrderOverTheKeyColour) {
  std::istringstream script("picture 7 20 20 #00ff00\n"
                            "rect 0 0 20 10 #102030\n"
                            "down 0 10 20 10 #c0c0c0\n"
                            "disc 5 0 10 10 #ff0000\n"
                            "end\n");
  std::vector<rescompile::Resource> out;
  std::string error;
  ASSERT_TRUE(rescompile::Compile(script, out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].typeId, 2) << "a bitmap";
  EXPECT_EQ(PixelAt(out[0], 20, 20, 1, 1), 0x102030u) << "the rectangle";
  // The disc's box starts at (5, 0) and is 10 by 10, so (10, 5) is its centre; the rectangle
  // covers that point too, which proves the later layer wins.
  EXPECT_EQ(PixelAt(out[0], 20, 20, 10, 5), 0xFF0000u) << "the disc over it";
  EXPECT_EQ(PixelAt(out[0], 20, 20, 10, 11), 0xC0C0C0u) << "the triangle's wide top";
  // The triangle narrows downwards, so near the bottom its box shows the key colour at the sides.
  EXPECT_EQ(PixelAt(out[0], 20, 20, 1, 18), 0x00FF00u) << "the key beside its apex";
}

TEST(ResourceScript, TextFilesAreEmbeddedWithCrLfAndBadLinesAreRefused) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "vok-rescompile-text";
  std::filesystem::create_directories(folder);
  // One bare line feed and one complete CR LF: the first must gain a carriage return, the second
  // must not get another.
  std::ofstream(folder / "note.txt") << "one\ntwo\r\n";
  std::istringstream script("text 3 \"note.txt\"\n");
  std::vector<rescompile::Resource> out;
  std::string error;
  ASSERT_TRUE(rescompile::Compile(script, out, error, folder.string())) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].typeName, "TEXT");
  EXPECT_EQ(std::string(out[0].bytes.begin(), out[0].bytes.end()), "one\r\ntwo\r\n");
  // In turn: a missing text file, a picture without layers, an unknown shape, and a picture that
  // never reaches its end line.
  for (const char *bad : {"text 4 \"missing.txt\"\n", "picture 5 10 10 #000000\nend\n",
                          "picture 6 10 10 #000000\nstar 0 0 5 5 #ffffff\nend\n", "picture 8 10 10 #000000\n"}) {
    std::istringstream in(bad);
    out.clear();
    EXPECT_FALSE(rescompile::Compile(in, out, error, folder.string())) << bad;
  }
  std::filesystem::remove_all(folder);
}
