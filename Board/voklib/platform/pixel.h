// Frame-buffer pixels: four bytes B, G, R and one without meaning. Colours for the
// drawing primitives are 32-bit values with red in the low byte, then green, blue and
// alpha (255 opaque).
#pragma once
#include <cstdint>

// Pixel modes of the drawing primitives.
constexpr int kPixelCopy = 2, kPixelBlend = 4, kPixelAdd = 16, kPixelMultiply = 32;

constexpr uint32_t MakeColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
  return red | (green << 8) | (blue << 16) | (static_cast<uint32_t>(alpha) << 24);
}
inline uint8_t ColorAlpha(uint32_t color) { return static_cast<uint8_t>(color >> 24); }
// A colour in frame-buffer order (the fourth byte carries the alpha, which nothing reads).
inline uint32_t PixelFromColorRef(uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF) | (color & 0xFF000000u);
}
inline uint32_t PixelFromRGB(uint8_t red, uint8_t green, uint8_t blue) { return (red << 16) | (green << 8) | blue; }
