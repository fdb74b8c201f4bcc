// PNG images of frame buffers, for tests to look at: 24-bit colour, stored (uncompressed)
// deflate blocks, so no compression library is needed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace compat {
// pixels: width * height values 0x00RRGGBB, rows top first.
std::vector<uint8_t> EncodePng(int width, int height, const uint32_t *pixels);
bool WritePng(const std::string &hostPath, int width, int height, const uint32_t *pixels);
} // namespace compat
