/*
 * Decodes a PNG in memory into 0xAARRGGBB pixels. ReadPng first goes through the chunks, gathering
 * the header, palette, transparency and compressed data, then checks the format and inflates the
 * data. It splits the result into passes, has Unfilter restore each pass's rows, and places every
 * sample in the picture. Broken or unsupported input gives nullopt, not a partial picture.
 */
#include "backend/png_read.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace compat {
namespace {
// Bounds the memory that a small file can ask for, as the buffers are sized from the header.
constexpr uint64_t kMostPixels = 1u << 24;
constexpr uint32_t kLargestSide = 0x8000;

uint32_t Big32(const uint8_t *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Picks whichever neighbour is nearest to a + b - c. The order on ties, a, then b, then c, is
// fixed by the format and must stay.
int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes each row's filter in place; rows are one filter byte and `stride` bytes.
bool Unfilter(std::vector<uint8_t> &data, size_t stride, size_t rows, size_t pixelBytes) {
  uint8_t *previous = nullptr;
  for (size_t y = 0; y < rows; ++y) {
    uint8_t *row = data.data() + y * (stride + 1);
    uint8_t filter = row[0];
    uint8_t *p = row + 1;
    for (size_t i = 0; i < stride; ++i) {
      // Neighbours are read after their own restoring, which is why the work can go left to right
      // and top to bottom in place. Outside the picture they count as 0.
      int left = i >= pixelBytes ? p[i - pixelBytes] : 0, up = previous ? previous[i] : 0;
      int corner = previous && i >= pixelBytes ? previous[i - pixelBytes] : 0;
      switch (filter) {
      case 0:
        break;
      case 1:
        p[i] = uint8_t(p[i] + left);
        break;
      case 2:
        p[i] = uint8_t(p[i] + up);
        break;
      case 3:
        // The sum is taken as int, so it does not wrap at 255 before the halving.
        p[i] = uint8_t(p[i] + (left + up) / 2);
        break;
      case 4:
        p[i] = uint8_t(p[i] + Paeth(left, up, corner));
        break;
      default:
        return false;
      }
    }
    previous = p;
  }
  return true;
}
} // namespace

std::optional<PngPicture> ReadPng(const uint8_t *bytes, size_t size) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!bytes || size < 8 || std::memcmp(bytes, signature, 8) != 0)
    return std::nullopt;
  uint32_t width = 0, height = 0;
  int depth = 0, colourType = -1;
  std::vector<uint8_t> compressed;
  std::vector<uint32_t> palette; // 0xAARRGGBB
  bool sawHeader = false, sawEnd = false, interlaced = false;
  // -1 equals no sample, so without a tRNS chunk nothing is keyed out.
  int transparentGrey = -1;
  int transparentRgb[3] = {-1, -1, -1};
  // 12 bytes are a chunk's length, type and checksum, the least that one can take.
  for (size_t at = 8; at + 12 <= size && !sawEnd;) {
    uint32_t length = Big32(bytes + at);
    // The loop condition keeps this subtraction from wrapping.
    if (length > size - at - 12)
      return std::nullopt;
    const uint8_t *type = bytes + at + 4, *data = bytes + at + 8;
    if (!sawHeader && std::memcmp(type, "IHDR", 4) != 0)
      return std::nullopt;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (sawHeader || length != 13)
        return std::nullopt;
      width = Big32(data), height = Big32(data + 4), depth = data[8], colourType = data[9];
      if (data[10] != 0 || data[11] != 0 || data[12] > 1)
        return std::nullopt; // deflate, the one filter method, plain or interlaced (Adam7)
      interlaced = data[12] == 1;
      sawHeader = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      if (length % 3 || length / 3 > 256)
        return std::nullopt;
      palette.clear();
      for (uint32_t i = 0; i < length; i += 3)
        palette.push_back(0xFF000000u | uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2]);
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      // Palette entries beyond the chunk's end stay opaque, and bytes beyond the palette are
      // ignored. The palette has to come first, since a later PLTE starts it afresh.
      if (colourType == 3)
        for (uint32_t i = 0; i < length && i < palette.size(); ++i)
          palette[i] = (palette[i] & 0xFFFFFFu) | uint32_t(data[i]) << 24;
      else if (colourType == 0 && length >= 2)
        transparentGrey = data[0] << 8 | data[1];
      else if (colourType == 2 && length >= 6)
        for (int c = 0; c < 3; ++c)
          transparentRgb[c] = data[c * 2] << 8 | data[c * 2 + 1];
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The stream may be cut anywhere between IDAT chunks, so the pieces are joined before
      // inflating.
      compressed.insert(compressed.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      sawEnd = true;
    }
    at += 12 + size_t(length);
  }
  if (!sawHeader || width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
      uint64_t(width) * height > kMostPixels)
    return std::nullopt;
  int channels;
  switch (colourType) {
  case 0:
    channels = 1;
    break;
  case 2:
    channels = 3;
    break;
  case 3:
    channels = 1;
    break;
  case 4:
    channels = 2;
    break;
  case 6:
    channels = 4;
    break;
  default:
    return std::nullopt;
  }
  bool depthFits = depth == 8 || (depth == 16 && colourType != 3) ||
                   ((depth == 1 || depth == 2 || depth == 4) && (colourType == 0 || colourType == 3));
  if (!depthFits || (colourType == 3 && palette.empty()))
    return std::nullopt;
  // Filters work on whole bytes, so pixelBytes is at least 1: a 1-bit pixel gives 1, a 16-bit RGB
  // pixel 6.
  const size_t bitsPerPixel = size_t(channels) * depth, pixelBytes = (bitsPerPixel + 7) / 8;
  // The passes: one whole picture, or Adam7's seven, each rows of its own filtered apart.
  struct Pass {
    // A pass takes every dx-th column from x0 and every dy-th row from y0; at is where its rows
    // start in the inflated data.
    uint32_t x0, y0, dx, dy, width = 0, height = 0;
    size_t stride = 0, at = 0;
  };
  std::vector<Pass> passes;
  if (interlaced)
    passes = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  else
    passes = {{0, 0, 1, 1}};
  size_t expected = 0;
  for (Pass &pass : passes) {
    // Rounds up, so a partly covered step still counts. For x0 4 and dx 8, a width of 5 gives (5 -
    // 4 + 7) / 8 = 1 column, while a width of 4 gives none.
    pass.width = width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
    pass.height = height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
    pass.stride = (size_t(pass.width) * bitsPerPixel + 7) / 8;
    pass.at = expected;
    // A pass without pixels has no bytes in the stream, not even filter bytes; counting them would
    // shift all later passes.
    if (pass.width && pass.height)
      expected += (pass.stride + 1) * pass.height;
  }
  auto data = InflateZlib(compressed.data(), compressed.size(), expected);
  if (!data)
    return std::nullopt;

  PngPicture picture;
  picture.width = int(width), picture.height = int(height);
  picture.pixels.resize(size_t(width) * height);
  for (const Pass &pass : passes) {
    if (!pass.width || !pass.height)
      continue;
    // Each pass is unfiltered as a picture of its own, so its first row has no row above it.
    std::vector<uint8_t> rows(data->begin() + ptrdiff_t(pass.at),
                              data->begin() + ptrdiff_t(pass.at + (pass.stride + 1) * pass.height));
    if (!Unfilter(rows, pass.stride, pass.height, pixelBytes))
      return std::nullopt;
    for (uint32_t y = 0; y < pass.height; ++y) {
      const uint8_t *row = rows.data() + size_t(y) * (pass.stride + 1) + 1;
      // Sample c of pixel x: the high byte at 16 bits; the whole value for the sub-byte depths.
      auto sample = [&](uint32_t x, int c) -> int {
        if (depth == 16)
          return row[(size_t(x) * channels + c) * 2];
        if (depth == 8)
          return row[size_t(x) * channels + c];
        // The leftmost pixel sits in the highest bits. At depth 2, pixel 1 starts at bit 2, so the
        // byte is shifted right by 4 and masked with 3.
        size_t bit = size_t(x) * depth;
        return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1);
      };
      auto wide = [&](uint32_t x, int c) { // the full value, for the transparency key
        return depth == 16 ? row[(size_t(x) * channels + c) * 2] << 8 | row[(size_t(x) * channels + c) * 2 + 1]
                           : sample(x, c);
      };
      for (uint32_t x = 0; x < pass.width; ++x) {
        uint32_t pixel;
        if (colourType == 3) {
          uint32_t index = uint32_t(sample(x, 0));
          pixel = index < palette.size() ? palette[index] : 0xFF000000u; // past the table: black
        } else if (colourType == 0 || colourType == 4) {
          // Stretches small depths to 0 to 255: at depth 2, the value 2 becomes 2 * 255 / 3 = 170.
          int grey = depth < 8 ? sample(x, 0) * 255 / ((1 << depth) - 1) : sample(x, 0);
          // The key is compared with the unscaled value, both bytes at depth 16; otherwise greys
          // that differ only in the low byte would turn transparent too.
          uint32_t alpha = colourType == 4 ? uint32_t(sample(x, 1)) : wide(x, 0) == transparentGrey ? 0u : 255u;
          // The multiplication copies the grey into red, green and blue.
          pixel = alpha << 24 | uint32_t(grey) * 0x010101u;
        } else {
          bool keyed = colourType == 2 && wide(x, 0) == transparentRgb[0] && wide(x, 1) == transparentRgb[1] &&
                       wide(x, 2) == transparentRgb[2];
          uint32_t alpha = colourType == 6 ? uint32_t(sample(x, 3)) : keyed ? 0u : 255u;
          pixel = alpha << 24 | uint32_t(sample(x, 0)) << 16 | uint32_t(sample(x, 1)) << 8 | uint32_t(sample(x, 2));
        }
        // Moves from the pass's grid to the picture's: with x0 4 and dx 8, x 1 lands in column 12.
        const size_t px = size_t(pass.x0) + size_t(x) * pass.dx, py = size_t(pass.y0) + size_t(y) * pass.dy;
        picture.pixels[py * width + px] = pixel;
      }
    }
  }
  return picture;
}
} // namespace compat
