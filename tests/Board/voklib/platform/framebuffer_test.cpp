/*
 * Checks the drawing of pixels, lines and rectangles into a frame buffer, and the copying between
 * frame buffers and bitmaps. Small buffers are drawn on and then judged by counting the pixels
 * that are no longer black, or by reading single pixels and raw bytes. The counts rest on a new
 * buffer being black. Rectangles given to the frame buffer include their right and bottom edges,
 * while those given to a bitmap leave them out.
 */
#include "platform/Bitmap.h"
#include "platform/FrameBuffer.h"

#include <gtest/gtest.h>

namespace {
const uint32_t kWhite = MakeColor(255, 255, 255), kRed = MakeColor(255, 0, 0);

// Drops the top byte, so that comparisons look at the colour alone.
uint32_t Rgb(const FrameBuffer &fb, int x, int y) { return fb.GetPixel(x, y) & 0xFFFFFF; }

// Counts places, not draws: a pixel drawn twice counts once, and one drawn in black not at all.
int CountSet(const FrameBuffer &fb) {
  int n = 0;
  for (int y = 0; y < fb.GetHeight(); ++y)
    for (int x = 0; x < fb.GetWidth(); ++x)
      n += Rgb(fb, x, y) != 0;
  return n;
}
} // namespace

TEST(FrameBuffer, RowsAreBottomUpWithAlignedStride) {
  FrameBuffer fb(7, 3, 4, false);
  EXPECT_EQ(fb.GetStride(), 28);
  // The pitch is negative because the next row down lies 28 bytes earlier in memory.
  EXPECT_EQ(fb.GetPitch(), -28);
  EXPECT_EQ(fb.GetRow(2), fb.GetMemory()) << "the last row comes first in memory";
  FrameBuffer narrow(3, 2, 1, true);
  // Three pixels of one byte are rounded up to a multiple of four. With the last argument true,
  // row 1 follows row 0, so this buffer runs from the top down.
  EXPECT_EQ(narrow.GetStride(), 4);
  EXPECT_EQ(narrow.GetRow(1), narrow.GetMemory() + 4);
}

TEST(FrameBuffer, PixelModes) {
  // The expected values follow from shifting by 8 instead of dividing by 255. Adding 100 at alpha
  // 128 gives 200 + (100 * 128 >> 8) = 250, and multiplying by white gives 200 * 255 >> 8 = 199.
  // Opaque blending must be exact: the shifted formula would turn 77 into 77 - (67 * 255 >> 8) =
  // 11, not the 10 asked for.
  struct Case {
    uint8_t before;
    uint32_t color;
    int mode;
    uint8_t after;
  } cases[] = {
      {77, MakeColor(255, 255, 255, 0), kPixelBlend, 77},   // alpha 0 changes nothing
      {77, MakeColor(10, 10, 10, 255), kPixelBlend, 10},    // opaque replaces
      {0, MakeColor(255, 255, 255, 128), kPixelBlend, 128}, // 0 - ((-255 * 128) >> 8)
      {200, MakeColor(100, 100, 100, 255), kPixelAdd, 255}, // saturates
      {200, MakeColor(100, 100, 100, 128), kPixelAdd, 250},
      {200, kWhite, kPixelMultiply, 199},
      {200, MakeColor(0, 0, 0, 128), kPixelMultiply, 100},
      {77, MakeColor(10, 10, 10, 0), kPixelCopy, 10}, // copy ignores alpha
      {77, kWhite, 3, 77},                            // unknown modes draw nothing
  };
  for (const auto &c : cases) {
    FrameBuffer fb(1, 1, 4, false);
    fb.SetPixel(0, 0, MakeColor(c.before, c.before, c.before), kPixelCopy);
    fb.SetPixel(0, 0, c.color, c.mode);
    // The multiplication repeats the grey value in all three channels: 10 becomes 0x0A0A0A.
    EXPECT_EQ(Rgb(fb, 0, 0), c.after * 0x010101u) << "mode " << c.mode << " before " << int(c.before);
  }
  FrameBuffer fb(1, 1, 4, false);
  fb.SetPixel(0, 0, MakeColor(1, 2, 3), kPixelCopy);
  EXPECT_EQ(fb.GetMemory()[0], 3) << "blue first";
  EXPECT_EQ(fb.GetMemory()[2], 1) << "red third";
}

TEST(FrameBuffer, LinesAndFillsIncludeBothEndsAndClip) {
  FrameBuffer fb(20, 10, 4, false);
  fb.FillRect(0, 0, 9, 9, kWhite, kPixelCopy);
  EXPECT_EQ(CountSet(fb), 100) << "right and bottom are inside";
  FrameBuffer h(20, 10, 4, false);
  // Runs from column -5 to 3 in row 2, which leaves columns 0 to 3.
  h.DrawHorizontalLine(-5, 3, 2, kWhite, kPixelCopy);
  EXPECT_EQ(CountSet(h), 4);
  // The ends are the wrong way round, so nothing is drawn. If they were swapped, columns 4 and 5
  // would raise the count to 6.
  h.DrawHorizontalLine(5, 3, 2, kRed, kPixelCopy);
  EXPECT_EQ(CountSet(h), 4);
  FrameBuffer edges(20, 10, 4, false);
  edges.DrawLine(0, 9, 19, 9, kWhite, kPixelCopy);
  edges.DrawLine(19, 0, 19, 9, kWhite, kPixelCopy);
  // 20 pixels in the row and 10 in the column share the corner (19, 9), so 29 are set.
  EXPECT_EQ(CountSet(edges), 29) << "last row and last column";
  FrameBuffer off(20, 10, 4, false);
  off.FillRect(-30, -30, 5, -1, kWhite, kPixelCopy);
  off.FillRect(-30, 8, 50, 40, kWhite, kPixelCopy);
  EXPECT_EQ(CountSet(off), 40) << "only rows 8 and 9 are inside";
}

TEST(FrameBuffer, SlantedLinesWalkTheErrorTermAndClipOutsidePoints) {
  FrameBuffer fb(10, 10, 4, false);
  // The points fit a sum that grows by 3 a column and moves the row when it exceeds 9: it is 9 at
  // column 3, still row 0, and 12 at column 4, so row 1.
  fb.DrawLine(0, 0, 9, 3, kWhite, kPixelCopy);
  EXPECT_EQ(CountSet(fb), 10);
  EXPECT_NE(Rgb(fb, 0, 0), 0u);
  EXPECT_NE(Rgb(fb, 3, 0), 0u);
  EXPECT_NE(Rgb(fb, 4, 1), 0u) << "the row moves once the error passes dx";
  EXPECT_NE(Rgb(fb, 9, 2), 0u) << "the walk ends a row short of (9, 3), as the error term falls";
  // A line from far outside to far outside keeps exactly the pixels an unclipped line has.
  FrameBuffer big(40, 40, 4, false), clipped(10, 10, 4, false);
  // This is the same line moved by 15 in both directions, so that it lies wholly inside the larger
  // buffer. Clipping must carry the error term up to the border; starting it afresh there would
  // shift the steps.
  big.DrawLine(0, 5, 39, 30, kWhite, kPixelCopy);
  clipped.DrawLine(-15, -10, 24, 15, kWhite, kPixelCopy);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(Rgb(clipped, x, y), Rgb(big, x + 15, y + 15)) << x << "," << y;
  FrameBuffer tiny(4, 4, 4, false);
  tiny.DrawLine(-1000000, -5, 1000000, 7, kWhite, kPixelCopy); // no crash, no write outside
  tiny.DrawLine(100, 100, 200, 300, kWhite, kPixelCopy);
}

TEST(FrameBuffer, CopyToBitmapAtAThirdTouchesTheTopLeftPart) {
  FrameBuffer fb(640, 480, 4, false);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      fb.SetPixel(x, y, MakeColor(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 1), kPixelCopy);
  Bitmap bitmap(640, 480);
  fb.CopyToBitmap(&bitmap, 1.0 / 3, 1.0 / 3);
  auto at = [&](int x, int y) { return reinterpret_cast<uint32_t *>(bitmap.GetBits() + y * bitmap.GetPitch())[x]; };
  // Columns go up to 213, as 213 * 3 = 639, and rows up to 159, as 159 * 3 = 477. Column 214 and
  // row 160 stay zero.
  EXPECT_EQ(at(213, 159) & 0xFFFFFF, fb.GetPixel(639, 477) & 0xFFFFFF);
  EXPECT_EQ(at(214, 0), 0u);
  EXPECT_EQ(at(0, 160), 0u);
  EXPECT_EQ(at(10, 10) & 0xFFFFFF, fb.GetPixel(30, 30) & 0xFFFFFF);
  Bitmap empty(0, 5);
  fb.CopyToBitmap(&empty, 1, 1);
  EXPECT_EQ(empty.GetBits(), nullptr);
}

TEST(Bitmap, DrawsClippedIntoTheFrameBufferWithoutBlending) {
  Bitmap b(4, 4);
  b.FillRect(0, 0, 4, 4, MakeColor(9, 8, 7, 0));
  EXPECT_EQ(b.GetPitch(), 16);
  FrameBuffer fb(10, 10, 4, false);
  // The right and bottom edges are outside here: columns -2 to 1 and rows 8 to 11 leave columns 0
  // and 1 in rows 8 and 9.
  b.Draw(&fb, {-2, 8, 2, 12}, {0, 0, 4, 4});
  EXPECT_EQ(CountSet(fb), 4) << "two columns and two rows stay inside";
  EXPECT_EQ(Rgb(fb, 0, 8), 0x090807u) << "copied as it is, alpha 0 or not";
  b.Draw(&fb, {0, 0, 2, 2}, {0, 0, 4, 4}); // a smaller destination takes only what fits
  EXPECT_EQ(CountSet(fb), 8);
  // 8 by 2 holds as many pixels as 4 by 4, and the old colour is still found at index 7.
  b.Resize(8, 2);
  EXPECT_EQ(b.GetWidth(), 8);
  EXPECT_EQ(reinterpret_cast<uint32_t *>(b.GetBits())[7] & 0xFFFFFF, 0x090807u);
}

TEST(Bitmap, DecodesRle8AndStopsAtTheEndOfBadInput) {
  uint8_t picture[2][4] = {};
  // Three times 5, end of line, three literal bytes 1 2 3 with a padding byte to keep the length
  // even, end of picture. The end of line moves back by 4 bytes, from picture[1] to picture[0].
  const uint8_t rle[] = {3, 5, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1};
  Bitmap::DecodeRle8(4, &picture[1][0], rle, rle + sizeof rle); // bottom row first
  EXPECT_EQ(picture[1][0], 5);
  EXPECT_EQ(picture[1][2], 5);
  EXPECT_EQ(picture[0][0], 1);
  EXPECT_EQ(picture[0][2], 3);
  const uint8_t cut[] = {0, 200, 1};
  Bitmap::DecodeRle8(4, &picture[1][0], cut, cut + sizeof cut); // an absolute run longer than the input
  uint32_t out[2] = {};
  const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
  // The first of the three bytes ends up lowest: 1, 2, 3 becomes 0x030201.
  Bitmap::ExpandRgb24(2, 1, 0, out, rgb);
  EXPECT_EQ(out[0], 0x030201u);
  EXPECT_EQ(out[1], 0x060504u);
}
