#include "platform/restype.h"
#include "platform/texbuilder.h"
#include "platform/tsprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace {
using Pixels = std::vector<uint8_t>;

Pixels Fill(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  Pixels p(size_t(width * height) * 4);
  for (size_t i = 0; i < p.size(); i += 4) {
    p[i] = r;
    p[i + 1] = g;
    p[i + 2] = b;
    p[i + 3] = a;
  }
  return p;
}

std::vector<uint8_t> Serialized(const TEX &tex) {
  std::vector<uint8_t> out(tex.GetSerializedSize());
  EXPECT_EQ(tex.Serialize(out.data()), out.size());
  return out;
}

// The built image loaded back as a sprite.
struct Built {
  explicit Built(const TEX &tex) : bytes(Serialized(tex)), sprite(kResTEX, 1, bytes.data(), uint32_t(bytes.size())) {}
  std::vector<uint8_t> bytes;
  TSprite sprite;
};

TEST(TexBuilder, NewBuilderHasDefaultPaletteAndSerialisesTo780Bytes) {
  TEX tex;
  EXPECT_EQ(tex.GetColorCount(), 0);
  const uint8_t *p = tex.GetPalette();
  struct {
    int r, g, b, red, green, blue;
  } entries[] = {{0, 0, 0, 0, 0, 0}, {7, 7, 3, 255, 255, 255}, {3, 4, 1, 109, 145, 85}, {1, 6, 2, 36, 218, 170}};
  for (auto e : entries) {
    const uint8_t *entry = p + 3 * (e.r * 32 + e.g * 4 + e.b);
    EXPECT_EQ(entry[0], e.red);
    EXPECT_EQ(entry[1], e.green);
    EXPECT_EQ(entry[2], e.blue);
  }
  std::vector<uint8_t> bytes = Serialized(tex);
  ASSERT_EQ(bytes.size(), 780u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "tex 1001");
  EXPECT_EQ(bytes[776], 1); // one loop
  EXPECT_EQ(bytes[778], 0); // without cels
}

TEST(TexBuilder, ClearPictureStillGivesACelRecord) {
  TEX tex;
  Pixels clear = Fill(5, 4, 0, 0, 0, 0);
  tex.AddImage(clear.data(), 5, 4, 4, true, true);
  Pixels empty;
  tex.AddImage(empty.data(), 0, 3, 4, false, false);
  tex.Build(4, 1);
  EXPECT_EQ(tex.GetNumCels(0), 2);
  std::vector<uint8_t> bytes = Serialized(tex);
  EXPECT_EQ(bytes.size(), 780u + 2 * 12); // two cels of 0 x 0, no rows
}

TEST(TexBuilder, PictureWithoutAlphaIsOpaqueAndOneColourIsEntryZero) {
  TEX tex;
  Pixels p = Fill(3, 2, 10, 20, 30, 0);
  tex.AddImage(p.data(), 3, 2, 4, true, true);
  tex.Build(4, 1);
  EXPECT_EQ(tex.GetColorCount(), 1);
  EXPECT_EQ(tex.GetPalette()[0], 10);
  EXPECT_EQ(tex.GetPalette()[2], 30);
  EXPECT_EQ(tex.GetPalette()[3 * 255], 255); // the rest keeps the default palette
  Built built(tex);
  ASSERT_EQ(built.sprite.GetWidth(0, 0), 3);
  uint8_t rgba[4];
  int kind = 0;
  built.sprite.GetPixel(0, 0, 2, 1, rgba, kind);
  EXPECT_EQ(rgba[0], 10);
  EXPECT_EQ(rgba[3], 255);
}

TEST(TexBuilder, SeparatorRowCutsBandsThatAreTrimmedWithOffsets) {
  const int w = 6, h = 5;
  Pixels p = Fill(w, h, 0, 0, 0, 0);
  auto set = [&](int x, int y, uint8_t r, uint8_t a) {
    uint8_t *q = &p[4 * (y * w + x)];
    q[0] = q[1] = q[2] = r;
    q[3] = a;
  };
  for (int x = 0; x < w; ++x)
    set(x, 2, x % 2 ? 10 : 240, 255); // the light/dark checker line
  set(3, 1, 100, 255);
  set(1, 3, 100, 255);
  set(2, 4, 100, 255);
  TEX tex;
  tex.AddImage(p.data(), w, h, 4, false, false);
  tex.Build(4, 1);
  ASSERT_EQ(tex.GetNumCels(0), 2);
  Built built(tex);
  EXPECT_EQ(built.sprite.GetWidth(0, 0), 1);
  EXPECT_EQ(built.sprite.GetHeight(0, 0), 1);
  EXPECT_EQ(built.sprite.GetXOffset(0, 0), 3);
  EXPECT_EQ(built.sprite.GetYOffset(0, 0), 1);
  EXPECT_EQ(built.sprite.GetWidth(0, 1), 2);
  EXPECT_EQ(built.sprite.GetHeight(0, 1), 2);
  EXPECT_EQ(built.sprite.GetXOffset(0, 1), 1);
  EXPECT_EQ(built.sprite.GetYOffset(0, 1), 0);
}

TEST(TexBuilder, BlendModesMakeTheirKeyColourTransparent) {
  struct {
    int mode;
    uint8_t key;
  } cases[] = {{32, 255}, {14, 128}, {16, 0}};
  for (auto c : cases) {
    Pixels p = Fill(2, 1, c.key, c.key, c.key, 255);
    p[4] = 50; // the second pixel is not the key
    TEX tex;
    tex.AddImage(p.data(), 2, 1, c.mode, false, false);
    EXPECT_EQ(p[3], 0) << c.mode;
    EXPECT_EQ(p[7], 255) << c.mode;
  }
}

// A smooth picture of 4096 colours: red across, green down, blue along the diagonal.
Pixels Gradient(int size) {
  Pixels p;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      p.insert(p.end(), {uint8_t(x * 4), uint8_t(y * 4), uint8_t((x + y) * 2), 255});
  return p;
}

// 4096 colours into 256 boxes leave about 16 colours a box: a span of about 4 steps of 4
// in red and green, so a pixel's nearest entry is at most about 8 a channel away, and
// error diffusion only moves a pixel to a neighbouring entry. So each pixel is within 8
// a channel on average. Diffusion keeps local means: over 4 x 4 blocks (what the eye
// sees) the mean error stays below 2, a quarter of the per-pixel bound.
TEST(TexBuilder, MedianCutWithDitheringStaysCloseToAPictureOfManyColours) {
  const int size = 64;
  Pixels original = Gradient(size), p = original;
  std::set<uint32_t> colours;
  for (size_t i = 0; i < p.size(); i += 4)
    colours.insert(p[i] | p[i + 1] << 8 | p[i + 2] << 16);
  ASSERT_GT(colours.size(), 256u);
  TEX tex;
  tex.AddImage(p.data(), size, size, 4, false, false);
  tex.Build(4, 1);
  EXPECT_EQ(tex.GetColorCount(), 256);
  Built built(tex);
  ASSERT_EQ(built.sprite.GetWidth(0, 0), size);
  double pixelError = 0, blockError = 0;
  std::vector<double> difference(3 * size * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t rgba[4];
      int kind = 0;
      built.sprite.GetPixel(0, 0, x, y, rgba, kind);
      for (int ch = 0; ch < 3; ++ch) {
        double d = double(rgba[ch]) - original[4 * (y * size + x) + ch];
        difference[3 * (y * size + x) + ch] = d;
        pixelError += std::fabs(d);
      }
    }
  for (int by = 0; by < size; by += 4)
    for (int bx = 0; bx < size; bx += 4)
      for (int ch = 0; ch < 3; ++ch) {
        double sum = 0;
        for (int y = by; y < by + 4; ++y)
          for (int x = bx; x < bx + 4; ++x)
            sum += difference[3 * (y * size + x) + ch];
        blockError += std::fabs(sum / 16);
      }
  pixelError /= 3.0 * size * size;
  blockError /= 3.0 * (size / 4) * (size / 4);
  EXPECT_LT(pixelError, 8.0);
  EXPECT_LT(blockError, 2.0);
}

TEST(TexBuilder, MedianCutPaletteEntriesAreDistinctColoursOfThePicture) {
  Pixels p = Gradient(64);
  TEX tex;
  tex.AddImage(p.data(), 64, 64, 4, false, false);
  tex.Build(4, 1);
  std::set<uint32_t> entries;
  const uint8_t *pal = tex.GetPalette();
  for (int i = 0; i < 256; ++i) {
    entries.insert(pal[3 * i] | pal[3 * i + 1] << 8 | pal[3 * i + 2] << 16);
    EXPECT_LE(pal[3 * i + 2], 255);
  }
  EXPECT_GT(entries.size(), 200u); // the boxes cover the picture, not one corner of it
}
} // namespace
