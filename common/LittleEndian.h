// Fixed-width little-endian fields of the records read from and written to files and the wire.
#pragma once
#include <cstdint>

constexpr uint16_t GetLE16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint32_t GetLE32(const uint8_t *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

constexpr void PutLE16(uint8_t *p, uint16_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

constexpr void PutLE32(uint8_t *p, uint32_t value) {
  PutLE16(p, static_cast<uint16_t>(value));
  PutLE16(p + 2, static_cast<uint16_t>(value >> 16));
}

// A field of 1 to 4 bytes whose width is known only at run time.
constexpr uint32_t GetLE(const uint8_t *p, unsigned width) {
  uint32_t value = 0;
  for (unsigned i = 0; i < width; ++i)
    value |= static_cast<uint32_t>(p[i]) << (8 * i);
  return value;
}

constexpr void PutLE(uint8_t *p, uint32_t value, unsigned width) {
  for (unsigned i = 0; i < width; ++i)
    p[i] = static_cast<uint8_t>(value >> (8 * i));
}
