// The PNG reader against Pillow, on pictures ImageMagick makes of every colour type and
// depth, plain and interlaced, read to the same 8-bit RGBA pixels.
#include "backend/png_read.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PngRead, EveryColourTypeAndDepthReadsAsPillowReadsIt) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vok-png-read-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The last word of the options is the output format, which must be joined to the path; the words
  // before it stay separate arguments. "-depth 16 PNG48:" is cut at its last space, giving -depth
  // 16 'PNG48:<path>'. Without a space rfind gives npos, and npos + 1 wraps to 0, so the whole
  // string is the prefix.
  const struct {
    const char *name, *options;
  } cases[] = {{"rgba", "PNG32:"},
               {"rgb", "PNG24:"},
               {"rgb16", "-depth 16 PNG48:"},
               {"rgba16", "-depth 16 PNG64:"},
               {"palette", "-colors 5 PNG8:"},
               {"grey8", "-colorspace Gray -depth 8 PNG:"},
               {"grey4", "-colorspace Gray -depth 4 PNG:"},
               {"grey2", "-colorspace Gray -depth 2 PNG:"},
               {"grey1", "-monochrome PNG:"},
               {"greyalpha", "-colorspace Gray -alpha set -channel A -evaluate set 60% +channel -depth 8 PNG:"},
               {"transparent", "-transparent white PNG24:"},
               {"interlaced", "-interlace PNG PNG32:"},
               {"interlaced_grey2", "-interlace PNG -colorspace Gray -depth 2 PNG:"},
               {"interlaced_palette", "-interlace PNG -colors 5 PNG8:"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = (folder / (std::string(c.name) + ".png")).string(), rgba = png + ".rgba";
    // A picture with a white stretch (for the transparent case) over a plasma.
    const std::string make = std::string("/usr/bin/convert -size 13x9 plasma: -fill white -draw 'rectangle 0,0 4,3' ") +
                             std::string(c.options).substr(0, std::string(c.options).rfind(' ') + 1) + "'" +
                             std::string(c.options).substr(std::string(c.options).rfind(' ') + 1) + png + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    // The plasma is random, so the expected pixels are taken from the very file the reader gets,
    // not from a stored copy.
    const std::string dump = "/usr/bin/python3 -c \"import sys; from PIL import Image; "
                             "open(sys.argv[2], 'wb').write(Image.open(sys.argv[1]).convert('RGBA').tobytes())\" '" +
                             png + "' '" + rgba + "'";
    ASSERT_EQ(std::system(dump.c_str()), 0);
    const std::string bytes = ReadAll(png), expected = ReadAll(rgba);
    auto picture = compat::ReadPng(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ASSERT_TRUE(picture);
    // For 13 by 9 pixels this is 468 bytes. Checked before the loop, which reads four expected
    // bytes for each pixel.
    ASSERT_EQ(size_t(picture->width) * size_t(picture->height) * 4, expected.size());
    for (size_t i = 0; i < picture->pixels.size(); ++i) {
      const uint32_t p = picture->pixels[i];
      const auto *e = reinterpret_cast<const uint8_t *>(expected.data() + 4 * i);
      // Pillow writes red, green, blue, alpha as bytes, while the reader packs a pixel as
      // 0xAARRGGBB: opaque red, FF 00 00 FF, becomes 0xFFFF0000.
      const uint32_t want = uint32_t(e[3]) << 24 | uint32_t(e[0]) << 16 | uint32_t(e[1]) << 8 | e[2];
      ASSERT_EQ(p, want) << "pixel " << i;
    }
  }
  std::filesystem::remove_all(folder);
}
} // namespace
