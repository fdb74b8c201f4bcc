// Sprites drawn with the wide blit loops and without give the same frame-buffer bytes:
// random cels of literal, repeat, alpha and transparent runs, random source and
// destination rectangles, clips, view alphas and scales over random backgrounds.
#include "platform/FrameBuffer.h"
#include "platform/blitkernels.h"
#include "platform/tex.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {
// Width and height are handed back because the caller picks its rectangles around them. The same
// generator serves the whole test, so the order of the draws decides what a round looks like.
std::vector<uint8_t> RandomSprite(std::mt19937 &random, int &width, int &height) {
  uint8_t palette[768];
  for (uint8_t &b : palette)
    b = static_cast<uint8_t>(random());
  TexCel cel;
  cel.width = width = 1 + static_cast<int>(random() % 90);
  cel.height = height = 1 + static_cast<int>(random() % 40);
  uint8_t index = 0;
  uint32_t kind = 0; // 0 transparent, 1 partly, else opaque
  for (int i = 0; i < width * height; ++i) {
    if (random() % 12 == 0) { // runs, so that repeats and long packets appear
      index = static_cast<uint8_t>(random());
      // Two of the four values mean opaque, so about half of the runs are.
      kind = random() % 4;
    }
    // One pixel in three gets an index of its own, which breaks repeats up into literal stretches.
    cel.pixels.push_back(random() % 3 == 0 ? static_cast<uint8_t>(random()) : index);
    // Partly transparent values run from 1 to 254, so they never fall together with the two
    // special cases 0 and 255.
    cel.alpha.push_back(kind == 0 ? 0 : kind == 1 ? static_cast<uint8_t>(1 + random() % 254) : 255);
  }
  return WriteTexLayout(palette, {{cel}});
}

// Both ends can come up: -3 to 5 takes the remainder by 9 and adds it to -3. low must not be above
// high.
int Between(std::mt19937 &random, int low, int high) { return low + static_cast<int>(random() % uint32_t(high - low + 1)); }

// Goes through the rows from the top, whatever their order in memory, and takes the full stride so
// that the fourth byte of each pixel is compared too.
std::vector<uint8_t> Bytes(const FrameBuffer &frame) {
  std::vector<uint8_t> out;
  for (int y = 0; y < frame.GetHeight(); ++y)
    out.insert(out.end(), frame.GetRow(y), frame.GetRow(y) + frame.GetStride());
  return out;
}
} // namespace

TEST(SpriteBlits, WideAndPlainLoopsDrawTheSameBytes) {
  // The fixed seed makes each run draw the same rounds, so the round number in a failure is enough
  // to find it again.
  std::mt19937 random(5);
  const bool wideAtStart = WideBlitKernels();
  for (int round = 0; round < 300; ++round) {
    int width = 0, height = 0;
    std::vector<uint8_t> data = RandomSprite(random, width, height);
    ASSERT_FALSE(data.empty());
    TSprite sprite(kResTEX, 1, data.data(), static_cast<uint32_t>(data.size()));
    ASSERT_EQ(sprite.GetNumLoops(), 1);
    // 255 is listed twice to give the opaque loops more rounds. 0 covers a sprite that is wholly
    // see-through.
    const int alphas[] = {255, 255, 128, 77, 0};
    const int alpha = alphas[random() % 5], scale = Between(random, 1, 3);
    // The rectangle may reach 3 pixels past the cel on any side, and may be empty or turned round
    // when left exceeds right. Values in braces are evaluated from left to right, so the draws
    // keep their order.
    const RECT source{Between(random, -3, width - 1), Between(random, -3, height - 1), Between(random, 1, width + 3),
                      Between(random, 1, height + 3)};
    const int left = Between(random, -40, 120), top = Between(random, -20, 60);
    const RECT dest{left, top, left + Between(random, 1, 200), top + Between(random, 1, 120)};
    const RECT clip{Between(random, -10, 100), Between(random, -10, 50), Between(random, 0, 200), Between(random, 0, 100)};
    const bool clipped = random() % 2 == 0;
    FrameBuffer plain(160, 90, 4, false), wide(160, 90, 4, false);
    // Both buffers get the same noise, so a byte that one loop touches and the other leaves alone
    // shows up as a difference.
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 160 * 4; ++x)
        plain.GetRow(y)[x] = wide.GetRow(y)[x] = static_cast<uint8_t>(random());
    UseWideBlitKernels(false);
    sprite.Draw(0, 0, &plain, dest, source, alpha, scale, clipped ? &clip : nullptr);
    UseWideBlitKernels(true);
    sprite.Draw(0, 0, &wide, dest, source, alpha, scale, clipped ? &clip : nullptr);
    ASSERT_EQ(Bytes(wide), Bytes(plain)) << "round " << round << " alpha " << alpha << " scale " << scale;
  }
  UseWideBlitKernels(wideAtStart);
}

// A cel too large to keep decoded (32767 x 32767 from four bytes a row) is drawn from its
// coded rows: the right pixels, and no allocation of its size.
TEST(SpriteBlits, AHugeCelFromAFewBytesDrawsFromItsCode) {
  const int side = 32767;
  std::vector<uint8_t> data = {'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  data.resize(8 + 768, 0);
  // Gives palette entry 7 the colour 10, 20, 30, which is the 0x0A141E expected at the end. The
  // palette starts after the 8 header bytes.
  data[8 + 3 * 7] = 10, data[8 + 3 * 7 + 1] = 20, data[8 + 3 * 7 + 2] = 30;
  auto put16 = [&data](int v) {
    data.push_back(static_cast<uint8_t>(v));
    data.push_back(static_cast<uint8_t>(v >> 8));
  };
  put16(1); // loops
  put16(1); // cels
  for (int field : {side, side, 0, 0, 0, 0})
    put16(field);
  // Each row is its length, 4, followed by one packet: the repeat code, a two-byte count and the
  // index 7. At 6 bytes a row the whole cel takes 196602 bytes.
  for (int y = 0; y < side; ++y) {
    put16(4);
    data.push_back(kTexRepeat);
    put16(side);
    data.push_back(7);
  }
  TSprite sprite(kResTEX, 1, data.data(), static_cast<uint32_t>(data.size()));
  ASSERT_EQ(sprite.GetWidth(0, 0), side);
  FrameBuffer frame(16, 4, 4, false);
  // This draw takes the path for partly transparent, scaled sprites, and the opaque one after it
  // covers the same rectangle, so the pixels checked come from the second.
  sprite.Draw(0, 0, &frame, {0, 0, 16, 4}, {30000, 30000, side, side}, 128, 2);
  sprite.Draw(0, 0, &frame, {0, 0, 16, 4}, {30000, 30000, side, side}, 255, 1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(frame.GetPixel(x, y) & 0xFFFFFFu, 0x0A141Eu) << x << "," << y;
}
