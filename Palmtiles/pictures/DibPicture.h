// The program's pictures: 8-bit bitmap files kept as "DIB" resources. The headers are
// checked before anything is taken from them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tiles {
struct DibColour {
  uint8_t blue = 0, green = 0, red = 0, unused = 0;
  bool operator==(const DibColour &) const = default;
};

class DibPicture {
public:
  static constexpr std::size_t kFileHeaderBytes = 14;
  static constexpr std::size_t kInfoHeaderBytes = 40;

  // Empty unless the file header, an information header of 8 bits a pixel without
  // compression, a colour table of at most 256 entries and every pixel row are there.
  static std::optional<DibPicture> Parse(std::span<const uint8_t> file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const uint8_t> InfoHeader() const { return info_; }
  std::span<const DibColour> Colours() const { return {colours_.data(), colourCount_}; }
  std::span<const uint8_t> PixelRows() const { return pixels_; } // bottom row first
  int Stride() const { return (width_ + 3) / 4 * 4; }
  uint8_t PixelAt(int x, int y) const; // y from the top
  DibColour ColourAt(int x, int y) const;

private:
  int width_ = 0, height_ = 0;
  std::span<const uint8_t> info_, pixels_;
  std::array<DibColour, 256> colours_{};
  std::size_t colourCount_ = 0;
};
} // namespace tiles
