/*
 * Checks little-endian reads and writes against known bytes, for fixed widths and for widths
 * chosen at run time.
 */
#include "common/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>

TEST(LittleEndian, FieldsLieLowByteFirst) {
  const struct {
    uint32_t value;
    std::array<uint8_t, 4> bytes;
  } cases[] = {{0, {0x00, 0x00, 0x00, 0x00}},
               {0x12345678u, {0x78, 0x56, 0x34, 0x12}},
               {0x80000001u, {0x01, 0x00, 0x00, 0x80}},
               {0x00FF8000u, {0x00, 0x80, 0xFF, 0x00}},
               {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value);
    std::array<uint8_t, 4> out{};
    PutLE32(out.data(), c.value);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(GetLE32(c.bytes.data()), c.value);
    EXPECT_EQ(GetLE(c.bytes.data(), 4), c.value);

    // The 16-bit calls work on the low half: 0x12345678 becomes 0x5678 and is stored as 78 56, the
    // first two bytes of the 32-bit form.
    std::array<uint8_t, 2> half{};
    PutLE16(half.data(), static_cast<uint16_t>(c.value));
    EXPECT_EQ(half[0], c.bytes[0]);
    EXPECT_EQ(half[1], c.bytes[1]);
    EXPECT_EQ(GetLE16(c.bytes.data()), static_cast<uint16_t>(c.value));
  }
}

TEST(LittleEndian, RunTimeWidthsTouchOnlyTheirOwnBytes) {
  for (unsigned width = 0; width <= 4; ++width) {
    SCOPED_TRACE(width);
    std::array<uint8_t, 6> out;
    out.fill(0xAA);
    // Writing starts at byte 1, so there are untouched bytes on both sides; width 2 must give AA
    // 11 22 AA AA AA.
    PutLE(out.data() + 1, 0x44332211u, width);
    for (unsigned i = 0; i < out.size(); ++i)
      EXPECT_EQ(out[i], i >= 1 && i <= width ? 0x11 * i : 0xAA) << "byte " << i;
    // Width 4 stands apart because shifting a 32-bit value by 32 is undefined. Width 2 keeps
    // 0xFFFF, and width 0 keeps nothing, so the read must give 0.
    uint32_t kept = width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
    EXPECT_EQ(GetLE(out.data() + 1, width), 0x44332211u & kept);
  }
}
