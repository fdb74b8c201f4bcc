// PNG pictures read into pixels (internal to the stand-in): every colour type and bit depth,
// plain or interlaced; the chunks' lengths and the compressed data are checked, and a
// picture that is not whole reads as none.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace compat {
struct PngPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels; // 0xAARRGGBB, rows top first
};

std::optional<PngPicture> ReadPng(const uint8_t *bytes, size_t size);
// The zlib stream's data, which must come to exactly `expected` bytes and match the stream's
// checksum; none otherwise.
std::optional<std::vector<uint8_t>> InflateZlib(const uint8_t *bytes, size_t size, size_t expected);
} // namespace compat
