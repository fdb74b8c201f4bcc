/*
 * Encodes a two by two image and walks the bytes from signature to end chunk, checking each field
 * at an offset that follows from the sizes before it.
 */
#include "compat_png.h"

#include <gtest/gtest.h>

namespace {
// Reads four bytes with the highest first, so 0, 0, 0, 13 gives 13; the caller must keep at + 3
// inside the vector.
uint32_t Big32(const std::vector<uint8_t> &b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
} // namespace

TEST(Png, StoredBlocksCarryTheRowsAndTheChunksCheck) {
  const uint32_t pixels[] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
  std::vector<uint8_t> png = compat::EncodePng(2, 2, pixels);
  // 8 signature bytes, 25 for the header chunk (13 of data plus 12 of framing) and 12 for an empty
  // chunk; fatal, since the reads below do not check bounds.
  ASSERT_GT(png.size(), 8u + 25 + 12);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_EQ(Big32(png, 8), 13u);
  EXPECT_EQ(Big32(png, 16), 2u); // width
  EXPECT_EQ(Big32(png, 20), 2u); // height
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 2);
  EXPECT_EQ(Big32(png, 29), 0xFDD49A73u) << "IHDR CRC"; // as zlib.crc32 computes it
  size_t idat = 33;
  uint32_t length = Big32(png, idat);
  ASSERT_EQ(std::string(png.begin() + long(idat + 4), png.begin() + long(idat + 8)), "IDAT");
  const uint8_t *z = png.data() + idat + 8;
  EXPECT_EQ(z[0], 0x78);
  EXPECT_EQ(z[2], 1); // one final stored block
  uint16_t n = uint16_t(z[3] | z[4] << 8);
  EXPECT_EQ(n, 14); // two rows of a filter byte and 6 colour bytes
  EXPECT_EQ(uint16_t(z[5] | z[6] << 8), uint16_t(~n));
  std::vector<uint8_t> rows(z + 7, z + 7 + n);
  EXPECT_EQ(rows, (std::vector<uint8_t>{0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC}));
  EXPECT_EQ(Big32(png, idat + 8 + 7 + 14), 0x199F052Fu) << "Adler-32, as zlib.adler32 computes it";
  EXPECT_EQ(length, 2u + 5 + 14 + 4);
  // 12 covers the length, type and CRC fields: 33 + 12 + 25 puts the end chunk at 70.
  size_t iend = idat + 12 + length;
  EXPECT_EQ(std::string(png.begin() + long(iend + 4), png.begin() + long(iend + 8)), "IEND");
  EXPECT_EQ(Big32(png, iend + 8), 0xAE426082u); // the CRC every IEND carries
  EXPECT_EQ(png.size(), iend + 12);
}
