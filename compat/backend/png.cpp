/*
 * Encodes 32-bit pixels as an RGB PNG and can write it to a file. EncodePng puts the rows into a
 * zlib stream of stored, uncompressed blocks, so no compressor is needed, and Chunk wraps each
 * part with its length and checksum.
 */
#include "compat_png.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace compat {
namespace {
// Passing an earlier result as crc continues it over more data. The table is built once, on first
// use.
uint32_t Crc32(const uint8_t *data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i)
    crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBig32(std::vector<uint8_t> &out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data.
void Chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data) {
  PutBig32(out, uint32_t(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}
} // namespace

std::vector<uint8_t> EncodePng(int width, int height, const uint32_t *pixels) {
  std::vector<uint8_t> raw; // each row: filter 0, then R, G, B
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      // The top byte of a pixel is dropped, so transparency is not stored.
      uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
      raw.push_back(uint8_t(p >> 16)), raw.push_back(uint8_t(p >> 8)), raw.push_back(uint8_t(p));
    }
  }
  std::vector<uint8_t> z{0x78, 0x01};
  const size_t kBlock = 65535;
  // A stored block holds at most 65535 bytes: 70000 bytes make one of 65535 and a last one of
  // 4465. The test for 0 gives an empty picture its one final block.
  for (size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
    size_t n = std::min(kBlock, raw.size() - at);
    z.push_back(at + n >= raw.size() ? 1 : 0);
    // The length, low byte first, then its complement, as stored blocks require.
    z.push_back(uint8_t(n)), z.push_back(uint8_t(n >> 8)), z.push_back(uint8_t(~n)), z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    if (raw.empty())
      break;
  }
  // Adler-32 of the uncompressed rows, which closes the zlib stream.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw)
    a = (a + c) % 65521, b = (b + a) % 65521;
  PutBig32(z, b << 16 | a);

  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(header, uint32_t(width)), PutBig32(header, uint32_t(height));
  header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, truecolour, deflate, no filter, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::string &hostPath, int width, int height, const uint32_t *pixels) {
  std::vector<uint8_t> png = EncodePng(width, height, pixels);
  FILE *file = std::fopen(hostPath.c_str(), "wb");
  if (!file)
    return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Buffered data may fail to reach the disk only at fclose, so its result counts too; it runs
  // even after a short write.
  return std::fclose(file) == 0 && ok;
}
} // namespace compat
