// Little-endian fields of the Double Cross records.
#pragma once
#include <cstdint>

namespace dblbytes {

// The low byte comes first: bytes 0x34, 0x12 read as 0x1234.
inline uint16_t U16(const uint8_t *b, int off) { return static_cast<uint16_t>(b[off] | b[off + 1] << 8); }
inline int16_t I16(const uint8_t *b, int off) { return static_cast<int16_t>(U16(b, off)); }
// The top byte is shifted as unsigned, since 0x80 or more would not fit a signed int once shifted
// by 24.
inline int32_t I32(const uint8_t *b, int off) {
  return static_cast<int32_t>(b[off] | b[off + 1] << 8 | b[off + 2] << 16 | static_cast<uint32_t>(b[off + 3]) << 24);
}
inline void Put16(uint8_t *b, int off, uint16_t v) {
  b[off] = static_cast<uint8_t>(v);
  b[off + 1] = static_cast<uint8_t>(v >> 8);
}
// Shifting an unsigned copy keeps negative values exact: -2 is stored as FE FF FF FF.
inline void Put32(uint8_t *b, int off, int32_t v) {
  for (int k = 0; k < 4; ++k)
    b[off + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
}

} // namespace dblbytes
