// Fixed-width little-endian fields of the stored records.
#pragma once
#include <cstddef>
#include <cstdint>

namespace gammon {

// Stores and loads 16- and 32-bit integers lowest byte first, so 0x1234 becomes 34 12 whatever the
// processor's own byte order.
inline void PutU16(uint8_t *p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void PutU32(uint8_t *p, uint32_t v) {
  PutU16(p, uint16_t(v));
  PutU16(p + 2, uint16_t(v >> 16));
}
inline uint16_t GetU16(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t GetU32(const uint8_t *p) { return GetU16(p) | (uint32_t(GetU16(p + 2)) << 16); }

} // namespace gammon
