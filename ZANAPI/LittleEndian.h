// Fixed-width little-endian fields of the library's wire and file formats.
#pragma once
#include <cstdint>

namespace ZANAPI {
inline void StoreLE(uint8_t *out, uint32_t value, unsigned width) {
  for (unsigned i = 0; i < width; ++i)
    out[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t LoadLE(const uint8_t *in, unsigned width) {
  uint32_t value = 0;
  for (unsigned i = 0; i < width; ++i)
    value |= static_cast<uint32_t>(in[i]) << (8 * i);
  return value;
}
} // namespace ZANAPI
