// Writing a rendered glyph bitmap (one bit or one grey byte a pixel) into an image of
// r, g, b, coverage pixels. Ink that falls outside the image is dropped, never written.
#pragma once
#include <cstdint>

struct GlyphBitmap {
  int rows = 0, width = 0, pitch = 0; // pitch < 0: the first row in memory is the bottom one
  const uint8_t *buffer = nullptr;
  bool oneBit = false;
};

// The bitmap's top-left at (x, y) of the width x height image; false when ink was dropped.
bool PutGlyphBitmap(const GlyphBitmap &bitmap, uint8_t *image, int width, int height, int x, int y,
                    const uint8_t rgb[3]);
