/*
 * Copies a glyph's coverage into a four-byte-per-pixel image in one flat colour, clipping pixel by
 * pixel.
 */
#include "platform/glyphimage.h"

#include <cstdlib>

bool PutGlyphBitmap(const GlyphBitmap &bitmap, uint8_t *image, int width, int height, int x, int y,
                    const uint8_t rgb[3]) {
  if (!bitmap.buffer)
    return true;
  bool inside = true;
  const int stride = std::abs(bitmap.pitch);
  for (int row = 0; row < bitmap.rows; ++row) {
    // With a negative pitch and 10 rows, output row 0 comes from stored row 9.
    const uint8_t *source = bitmap.buffer + static_cast<long>(bitmap.pitch >= 0 ? row : bitmap.rows - 1 - row) * stride;
    for (int column = 0; column < bitmap.width; ++column) {
      // One-bit rows hold the leftmost pixel in the highest bit: column 10 is bit 5 of byte 1.
      const uint8_t coverage =
          bitmap.oneBit ? ((source[column >> 3] >> (7 - (column & 7))) & 1 ? 255 : 0) : source[column];
      const int ix = x + column, iy = y + row;
      if (ix < 0 || iy < 0 || ix >= width || iy >= height) {
        inside = inside && coverage == 0;
        continue;
      }
      uint8_t *p = image + 4 * (static_cast<long>(iy) * width + ix);
      p[0] = rgb[0];
      p[1] = rgb[1];
      p[2] = rgb[2];
      p[3] = coverage;
    }
  }
  return inside;
}
