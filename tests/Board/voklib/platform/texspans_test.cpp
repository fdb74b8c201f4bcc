// The opaque and blended draws by spans against the per-pixel reference: random rows of every packet
// kind (runs of one kind side by side, so spans merge), several rows at once, entered and
// left part way, with the wide loops and without; and a solid cel as one copy.
#include "blit_reference.h"
#include "platform/FrameBuffer.h"
#include "platform/blitkernels.h"
#include "platform/tex.h"
#include "platform/texlayout.h"
#include "platform/texspans.h"
#include "platform/tsprite.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
const uint8_t kKinds[] = {kTexTransparent, kTexLiteral, kTexAlpha,       kTexRepeat,    kTexOverlay,
                          kTexAdd,         kTexMultiply, kTexMultiplyAdd, kTexLiteral24, kTexAlpha24,
                          kTexRepeat24,    kTexScreen};

// A row of `width` pixels in packets of random kinds, the same kind often twice in a row.
std::vector<uint8_t> RandomRow(std::mt19937 &random, int width) {
  std::vector<uint8_t> row;
  uint8_t op = kTexLiteral;
  for (int x = 0; x < width;) {
    if (random() % 3 != 0)
      op = kKinds[random() % std::size(kKinds)];
    const int count = std::min(width - x, 1 + static_cast<int>(random() % 30));
    row.push_back(op);
    row.push_back(static_cast<uint8_t>(count));
    row.push_back(static_cast<uint8_t>(count >> 8));
    for (long i = 0; i < TexPayloadBytes(op, static_cast<uint32_t>(count)); ++i)
      row.push_back(static_cast<uint8_t>(random()));
    x += count;
  }
  return row;
}
} // namespace

TEST(TexSpans, OpaqueRowsBySpansMatchTheReference) {
  std::mt19937 random(31);
  uint32_t palette[256];
  for (uint32_t &p : palette)
    p = random();
  const bool wideAtStart = WideBlitKernels();
  for (int round = 0; round < 200; ++round) {
    const int width = 1 + static_cast<int>(random() % 120), height = 1 + static_cast<int>(random() % 4);
    std::vector<std::vector<uint8_t>> rows;
    std::vector<const uint8_t *> rowPointers;
    std::vector<uint32_t> decoded(static_cast<size_t>(width * height)), firstSpan;
    std::vector<TexSpan> spans;
    for (int y = 0; y < height; ++y) {
      rows.push_back(RandomRow(random, width));
      ASSERT_TRUE(TexRowIsValid(rows.back().data(), rows.back().size(), width));
      DecodeTexRow(rows.back().data(), width, palette, decoded.data() + y * width);
      firstSpan.push_back(static_cast<uint32_t>(spans.size()));
      AppendTexSpans(rows.back().data(), width, spans);
    }
    for (const auto &row : rows)
      rowPointers.push_back(row.data());
    const int left = static_cast<int>(random() % static_cast<uint32_t>(width));
    const int count = 1 + static_cast<int>(random() % static_cast<uint32_t>(width - left));
    const int top = static_cast<int>(random() % static_cast<uint32_t>(height));
    const int pitch = 4 * count + 4 * static_cast<int>(random() % 3);
    std::vector<uint8_t> before(static_cast<size_t>(pitch * height));
    for (uint8_t &b : before)
      b = static_cast<uint8_t>(random());
    std::vector<uint8_t> expected = before;
    for (int y = top; y < height; ++y)
      blit_reference::BlitRow(0, expected.data() + (y - top) * pitch, rows[y].data(), left, count, palette, 255, 1);
    const TexSpanCel cel{spans.data(), firstSpan.data(), decoded.data(), static_cast<size_t>(width),
                         rowPointers.data(), palette, 255};
    for (bool wide : {false, true}) {
      UseWideBlitKernels(wide);
      std::vector<uint8_t> actual = before;
      BlitOpaqueBySpans(cel, actual.data(), pitch, top, height, left, count);
      ASSERT_EQ(actual, expected) << "round " << round << " width " << width << " left " << left << " count "
                                  << count << " wide " << wide;
    }
  }
  UseWideBlitKernels(wideAtStart);
}

// The blend at scale 1 by spans against the per-pixel reference, at view alphas from 0 to
// 255: the same random rows, entered and left part way, with the wide loops and without.
TEST(TexSpans, BlendedRowsBySpansMatchTheReference) {
  std::mt19937 random(37);
  uint32_t palette[256];
  for (uint32_t &p : palette)
    p = random();
  const bool wideAtStart = WideBlitKernels();
  for (int round = 0; round < 200; ++round) {
    const int alpha = round < 4 ? (round == 0 ? 0 : round == 1 ? 100 : round == 2 ? 128 : 255)
                                : static_cast<int>(random() % 256);
    const int width = 1 + static_cast<int>(random() % 120), height = 1 + static_cast<int>(random() % 4);
    std::vector<std::vector<uint8_t>> rows;
    std::vector<const uint8_t *> rowPointers;
    std::vector<uint32_t> decoded(static_cast<size_t>(width * height)), firstSpan;
    std::vector<TexSpan> spans;
    for (int y = 0; y < height; ++y) {
      rows.push_back(RandomRow(random, width));
      DecodeTexRow(rows.back().data(), width, palette, decoded.data() + y * width);
      firstSpan.push_back(static_cast<uint32_t>(spans.size()));
      AppendTexSpans(rows.back().data(), width, spans);
    }
    for (const auto &row : rows)
      rowPointers.push_back(row.data());
    const int left = static_cast<int>(random() % static_cast<uint32_t>(width));
    const int count = 1 + static_cast<int>(random() % static_cast<uint32_t>(width - left));
    const int top = static_cast<int>(random() % static_cast<uint32_t>(height));
    const int pitch = 4 * count + 4 * static_cast<int>(random() % 3);
    std::vector<uint8_t> before(static_cast<size_t>(pitch * height));
    for (uint8_t &b : before)
      b = static_cast<uint8_t>(random());
    std::vector<uint8_t> expected = before;
    for (int y = top; y < height; ++y)
      blit_reference::BlitRow(1, expected.data() + (y - top) * pitch, rows[y].data(), left, count, palette, alpha, 1);
    const TexSpanCel cel{spans.data(), firstSpan.data(), decoded.data(), static_cast<size_t>(width),
                         rowPointers.data(), palette, alpha};
    for (bool wide : {false, true}) {
      UseWideBlitKernels(wide);
      SelectAlphaTable(alpha);
      std::vector<uint8_t> actual = before;
      BlitBlendedBySpans(cel, actual.data(), pitch, top, height, left, count);
      ASSERT_EQ(actual, expected) << "round " << round << " alpha " << alpha << " width " << width << " left "
                                  << left << " count " << count << " wide " << wide;
    }
  }
  UseWideBlitKernels(wideAtStart);
}

// A cel of literal and repeat rows only: one copy into a top-down frame of its width, row
// by row into a wider or bottom-up one; clipped or whole, the cel's palette pixels land
// where they belong and nothing else changes. The same cel with one transparent pixel is
// no longer one copy: that pixel keeps the frame's.
TEST(TexSpans, ASolidCelDrawsItsPixelsWhereverItLands) {
  std::mt19937 random(41);
  uint8_t rgb[768];
  for (uint8_t &b : rgb)
    b = static_cast<uint8_t>(random());
  TexCel cel;
  cel.width = 37;
  cel.height = 23;
  for (int i = 0; i < cel.width * cel.height; ++i) {
    cel.pixels.push_back(static_cast<uint8_t>(i % 50 < 20 ? 9 : 1 + random() % 255)); // repeats and literals
    cel.alpha.push_back(255);
  }
  const int holeX = 30, holeY = 11;
  TexCel holed = cel;
  holed.alpha[static_cast<size_t>(holeY * cel.width + holeX)] = 0;
  struct Case {
    int frameWidth;
    bool topDown;
    RECT dest, source;
  } cases[] = {
      {37, true, {0, 0, 37, 23}, {0, 0, 37, 23}},   // the one copy
      {37, true, {0, 5, 37, 15}, {0, 3, 37, 13}},   // the one copy of some rows
      {37, true, {-4, 0, 33, 23}, {0, 0, 37, 23}},  // cut at the left: row by row
      {50, true, {6, 2, 43, 25}, {0, 0, 37, 23}},   // a wider frame
      {37, false, {0, 0, 37, 23}, {0, 0, 37, 23}},  // bottom-up
      {37, false, {3, 4, 20, 12}, {10, 7, 27, 15}}, // bottom-up, part of the cel
  };
  for (bool hole : {false, true}) {
    const std::vector<uint8_t> data = WriteTexLayout(rgb, {{hole ? holed : cel}});
    TSprite sprite(kResTEX, 1, data.data(), static_cast<uint32_t>(data.size()));
    ASSERT_EQ(sprite.GetNumLoops(), 1);
    for (const Case &c : cases) {
      FrameBuffer frame(c.frameWidth, 30, 4, c.topDown);
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < c.frameWidth; ++x)
          reinterpret_cast<uint32_t *>(frame.GetRow(y))[x] = 0x12345678u;
      sprite.Draw(0, 0, &frame, c.dest, c.source, 255, 1);
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < c.frameWidth; ++x) {
          const int cx = x - c.dest.left + c.source.left, cy = y - c.dest.top + c.source.top;
          const bool inside = x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom &&
                              cx < c.source.right && cy < c.source.bottom && !(hole && cx == holeX && cy == holeY);
          uint32_t want = 0x12345678u;
          if (inside) {
            int value = 0, alpha = 0, kind = 0;
            sprite.ReadCelPixel(0, 0, cx, cy, value, alpha, kind);
            want = sprite.GetPaletteColor(value);
          }
          ASSERT_EQ(frame.GetPixel(x, y), want) << "frame " << c.frameWidth << " top-down " << c.topDown << " hole "
                                                << hole << " at " << x << "," << y;
        }
    }
  }
}
