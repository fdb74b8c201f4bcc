// Every packet kind through the row blitters, opaque, blended and marked, at scales 1
// and 2 and with skipped columns, from the coded rows and from their decoded pixels, byte
// for byte against the per-pixel reference.
#include "blit_reference.h"
#include "common/LittleEndian.h"
#include "platform/blitkernels.h"
#include "platform/tex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
// One packet: opcode, count and a payload of the size the kind takes.
void AddPacket(std::vector<uint8_t> &row, uint8_t op, int count, std::mt19937 &random) {
  // The header is written low byte first, as WalkRow reads it. The payload is random, so indices,
  // colours and alphas take arbitrary values.
  row.push_back(op);
  row.push_back(static_cast<uint8_t>(count));
  row.push_back(static_cast<uint8_t>(count >> 8));
  const long bytes = TexPayloadBytes(op, static_cast<uint32_t>(count));
  for (long i = 0; i < bytes; ++i)
    row.push_back(static_cast<uint8_t>(random()));
}
} // namespace

// Each ordered pair of kinds forms one row of 9 + 14 pixels, so every kind is met both as the
// packet entered part way and as the one reached from another.
TEST(RowBlitters, EveryPacketKindMatchesThePerPixelReference) {
  const uint8_t kinds[] = {kTexTransparent, kTexLiteral, kTexAlpha,    kTexRepeat,      kTexOverlay, kTexScreen,
                           kTexAdd,         kTexMultiply, kTexMultiplyAdd, kTexLiteral24, kTexAlpha24, kTexRepeat24};
  // The fixed seed gives the same rows and destinations on each run with the same loops, so a
  // failure can be repeated.
  std::mt19937 random(7);
  uint32_t palette[256];
  for (uint32_t &p : palette)
    p = random();
  palette[3] = 0xFF000000; // black beside white destinations: the blend's rounding shows
  for (uint8_t first : kinds)
    for (uint8_t second : kinds) {
      std::vector<uint8_t> row;
      AddPacket(row, first, 9, random);
      AddPacket(row, second, 14, random);
      // The payload starts after the three header bytes, so these are the first and third pixels.
      // Both become palette entry 3, the black one.
      if (first == kTexLiteral)
        row[3] = row[5] = 3;
      const int width = 23;
      // Modes are numbered as BlitRow takes them: opaque, blended, marked. The skips 0, 4 and 9
      // start at the row's beginning, inside the first packet and exactly on the second.
      for (int mode = 0; mode < 3; ++mode)
        for (int alpha : {255, 128, 37, 0})
          for (int scale : {1, 2})
            for (int skip : {0, 4, 9}) {
              if (mode == 0 && (alpha != 255 || scale != 1))
                continue; // the opaque blitter draws only at full alpha and scale 1
              const int count = width - skip;
              std::vector<uint8_t> expected(static_cast<size_t>(4 * count * scale));
              // Nine shares no factor with the four bytes of a pixel, so the white bytes fall on
              // each channel in turn. Bytes 0 and 9 lie under the black pixels set above when
              // nothing is skipped, where a blend at 255 must leave 1.
              for (size_t i = 0; i < expected.size(); ++i)
                expected[i] = i % 9 == 0 ? 255 : static_cast<uint8_t>(random());
              // Both buffers start out equal, so the comparison also covers bytes that must stay
              // untouched, such as those under transparent pixels.
              std::vector<uint8_t> actual = expected;
              blit_reference::BlitRow(mode, expected.data(), row.data(), skip, count, palette, alpha, scale);
              // The reference fills its own table on every row; the blitters under test have
              // theirs selected by the caller beforehand.
              SelectAlphaTable(alpha);
              if (mode == 0)
                BlitRowOpaque(actual.data(), row.data(), skip, count, palette, alpha);
              else if (mode == 1)
                BlitRowBlended(actual.data(), row.data(), skip, count, palette, alpha, scale);
              else
                BlitRowMarked(actual.data(), row.data(), skip, count, palette, alpha, scale);
              ASSERT_EQ(actual, expected) << "kinds " << int(first) << "+" << int(second) << " mode " << mode
                                          << " alpha " << alpha << " scale " << scale << " skip " << skip;
            }
    }
}

// The blended blitter into two rows at once draws each as the reference draws it alone,
// whatever lies in the two rows before.
TEST(RowBlitters, TwoRowsInOneWalkMatchTheReferenceRowByRow) {
  const uint8_t kinds[] = {kTexTransparent, kTexLiteral, kTexAlpha,   kTexRepeat,  kTexAdd,
                           kTexMultiply,    kTexLiteral24, kTexAlpha24, kTexRepeat24};
  std::mt19937 random(11);
  uint32_t palette[256];
  for (uint32_t &p : palette)
    p = random();
  for (uint8_t first : kinds)
    for (uint8_t second : {kTexAlpha, kTexLiteral, kTexRepeat}) {
      // The packets add up to 77 pixels, the width from which the skip is taken below.
      std::vector<uint8_t> row;
      AddPacket(row, first, 37, random);
      AddPacket(row, second, 40, random);
      for (int alpha : {255, 128, 0})
        for (int scale : {2, 3})
          for (int skip : {0, 5}) {
            // The second row starts gap bytes after the first, 12 more than a row holds. Skip 5 at
            // scale 2 gives 72 pixels, rows of 576 bytes and a gap of 588. The bytes between
            // belong to neither row, so a write past the first row's end shows up.
            const int count = 77 - skip, rowBytes = 4 * count * scale, gap = rowBytes + 12;
            std::vector<uint8_t> expected(static_cast<size_t>(gap + rowBytes));
            // The two rows get different random contents, so copying the finished first row into
            // the second would fail wherever the result depends on what was there.
            for (uint8_t &b : expected)
              b = static_cast<uint8_t>(random());
            std::vector<uint8_t> actual = expected;
            // The expected picture comes from two separate walks, one for each row; the call under
            // test has to match it in a single walk.
            for (int r = 0; r < 2; ++r)
              blit_reference::BlitRow(1, expected.data() + r * gap, row.data(), skip, count, palette, alpha, scale);
            SelectAlphaTable(alpha);
            BlitRowBlendedTwice(actual.data(), gap, row.data(), skip, count, palette, alpha, scale);
            ASSERT_EQ(actual, expected) << "kinds " << int(first) << "+" << int(second) << " alpha " << alpha
                                        << " scale " << scale << " skip " << skip;
          }
    }
}

// Rows drawn from their decoded pixels, with the wide loops and without, give the
// reference's pixels: packets long enough for whole groups of eight and a tail, entered
// part way, one row or two.
TEST(RowBlitters, DecodedRowsMatchTheReferenceWithAndWithoutTheWideLoops) {
  const uint8_t kinds[] = {kTexTransparent, kTexLiteral, kTexAlpha,   kTexRepeat,  kTexAdd,
                           kTexLiteral24,   kTexAlpha24, kTexRepeat24, kTexOverlay};
  std::mt19937 random(23);
  uint32_t palette[256];
  for (uint32_t &p : palette)
    p = random();
  // The choice of kernels outlives a single call, so it is remembered here and put back after the
  // loops for whatever runs next.
  const bool wideAtStart = WideBlitKernels();
  for (bool wide : {false, true}) {
    UseWideBlitKernels(wide);
    for (uint8_t first : kinds)
      for (uint8_t second : {kTexLiteral, kTexAlpha, kTexAlpha24, kTexRepeat}) {
        std::vector<uint8_t> row;
        // 19 pixels are two groups of eight and 3 over; 26 are three groups and 2 over. Skip 3
        // leaves 16 of the first packet, skip 19 starts on the second, and skip 30 enters it 11
        // pixels in, leaving 15.
        AddPacket(row, first, 19, random);
        AddPacket(row, second, 26, random);
        const int width = 45;
        std::vector<uint32_t> decoded(width);
        // The decoded pixels depend on the row and palette alone, so one decoding serves all the
        // modes, alphas and skips below. It covers the row from column 0, and the blitters get it
        // without an offset, together with the skip.
        DecodeTexRow(row.data(), width, palette, decoded.data());
        // Marked mode is left out here. Alpha 1 is nearly nothing: scaled by it, every pixel alpha
        // below 255 becomes 0.
        for (int mode = 0; mode < 2; ++mode)
          for (int alpha : {255, 200, 128, 1, 0})
            for (int scale : {1, 2, 3})
              for (int skip : {0, 3, 19, 30})
                for (bool twice : {false, true}) {
                  if (mode == 0 && (alpha != 255 || scale != 1 || twice))
                    continue;
                  // A single row needs no gap, so the buffer is just that row. Two rows at skip 30
                  // and scale 3 hold 15 pixels each: 180 bytes a row, a gap of 188 and 368 bytes
                  // in all.
                  const int count = width - skip, rowBytes = 4 * count * scale, gap = twice ? rowBytes + 8 : 0;
                  std::vector<uint8_t> expected(static_cast<size_t>(gap + rowBytes));
                  for (uint8_t &b : expected)
                    b = static_cast<uint8_t>(random());
                  std::vector<uint8_t> actual = expected;
                  for (int r = 0; r < (twice ? 2 : 1); ++r)
                    blit_reference::BlitRow(mode, expected.data() + r * gap, row.data(), skip, count, palette, alpha,
                                            scale);
                  SelectAlphaTable(alpha);
                  // The coded row is passed along with its decoded pixels, and the result must
                  // equal what the reference draws from the coded row alone.
                  if (mode == 0)
                    BlitRowOpaque(actual.data(), row.data(), skip, count, palette, alpha, decoded.data());
                  else if (twice)
                    BlitRowBlendedTwice(actual.data(), gap, row.data(), skip, count, palette, alpha, scale,
                                        decoded.data());
                  else
                    BlitRowBlended(actual.data(), row.data(), skip, count, palette, alpha, scale, decoded.data());
                  ASSERT_EQ(actual, expected) << "kinds " << int(first) << "+" << int(second) << " mode " << mode
                                              << " alpha " << alpha << " scale " << scale << " skip " << skip
                                              << " twice " << twice << " wide " << wide;
                }
      }
  }
  UseWideBlitKernels(wideAtStart);
}
