/*
 * Reads an 8-bit bitmap file into a picture that can be asked for single pixels and colours. Parse
 * does all the checking, and the lookups rely on it. The colour table is copied, but the header
 * and pixel rows stay views into the given bytes, which must outlive the picture.
 */
#include "Palmtiles/pictures/DibPicture.h"

#include "common/LittleEndian.h"

namespace tiles {
namespace {
constexpr int kMaxSide = 4096; // far beyond any picture of a 240-pixel screen
} // namespace

std::optional<DibPicture> DibPicture::Parse(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  std::span<const uint8_t> rest = file.subspan(kFileHeaderBytes);
  uint32_t headerSize = GetLE32(rest.data());
  auto width = static_cast<int32_t>(GetLE32(rest.data() + 4)), height = static_cast<int32_t>(GetLE32(rest.data() + 8));
  uint16_t planes = GetLE16(rest.data() + 12), bits = GetLE16(rest.data() + 14);
  uint32_t compression = GetLE32(rest.data() + 16), used = GetLE32(rest.data() + 32);
  // A negative height would mean rows stored from the top, which PixelAt does not handle. The side
  // limit also keeps the size sums below small.
  if (headerSize < kInfoHeaderBytes || headerSize > rest.size() || width <= 0 || height <= 0 ||
      width > kMaxSide || height > kMaxSide || planes != 1 || bits != 8 || compression != 0 || used > 256)
    return std::nullopt;
  DibPicture p;
  p.width_ = width;
  p.height_ = height;
  p.colourCount_ = used ? used : 256;
  std::size_t colourBytes = p.colourCount_ * 4;
  std::size_t pixelBytes = static_cast<std::size_t>(p.Stride()) * static_cast<std::size_t>(height);
  // The pixels are taken to follow the colour table directly. A 17 by 25 picture has a stride of
  // 20 and needs 500 pixel bytes.
  if (rest.size() - headerSize < colourBytes + pixelBytes)
    return std::nullopt;
  p.info_ = rest.first(headerSize);
  std::span<const uint8_t> table = rest.subspan(headerSize, colourBytes);
  for (std::size_t i = 0; i < p.colourCount_; ++i)
    p.colours_[i] = {table[4 * i], table[4 * i + 1], table[4 * i + 2], table[4 * i + 3]};
  p.pixels_ = rest.subspan(headerSize + colourBytes, pixelBytes);
  return p;
}

uint8_t DibPicture::PixelAt(int x, int y) const {
  // Rows are stored bottom first, so y 0 reads the last one. Neither coordinate is checked here.
  return pixels_[static_cast<std::size_t>(height_ - 1 - y) * Stride() + x];
}

DibColour DibPicture::ColourAt(int x, int y) const {
  uint8_t index = PixelAt(x, y);
  return index < colourCount_ ? colours_[index] : DibColour{};
}
} // namespace tiles
