// Little-endian fields of the Veriru records.
#pragma once
#include <cstdint>

namespace veriru {
// The bytes are joined as unsigned, because shifting 128 or more into the top byte of a signed int
// would overflow. Bytes 2C 01 00 00 give 300.
inline int32_t Get32(const uint8_t *p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
inline int16_t Get16(const uint8_t *p) { return int16_t(p[0] | p[1] << 8); }
inline void Put32(uint8_t *p, int32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = uint8_t(uint32_t(v) >> (8 * i));
}
inline void Put16(uint8_t *p, int16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(uint16_t(v) >> 8);
}
} // namespace veriru
