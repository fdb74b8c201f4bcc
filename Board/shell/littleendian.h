// Fixed-width little-endian fields of the shell's files.
#pragma once
#include <cstdint>

inline void PutLittle32(uint8_t *to, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    to[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t GetLittle32(const uint8_t *from) {
  return from[0] | from[1] << 8 | from[2] << 16 | static_cast<uint32_t>(from[3]) << 24;
}
