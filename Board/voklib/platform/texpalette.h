// The image builder's colour work: the census histogram, the median-cut palette and the
// dithered mapping through the inverse-colour cache. Private to texbuilder.cpp and tests.
#pragma once
#include <cstdint>
#include <vector>

namespace texpalette {
constexpr int kCells = 1 << 17; // red 64 x green 64 x blue 32
inline int CellOf(int r, int g, int b) { return (r >> 2) * 2048 + (g >> 2) * 32 + (b >> 3); }

// Fills all 256 entries (768 bytes) from a census histogram of kCells counts.
void MedianCutPalette(const std::vector<uint32_t> &histogram, uint8_t palette[768]);

// Maps width x height r, g, b, a pixels to indexes and alpha bytes with serpentine error
// diffusion; `cache` (kCells entries) is cleared and filled as the inverse-colour cache.
void DitherToPalette(const uint8_t *pixels, int width, int height, const uint8_t palette[768],
                     std::vector<uint32_t> &cache, uint8_t *indexes, uint8_t *alpha);
} // namespace texpalette
