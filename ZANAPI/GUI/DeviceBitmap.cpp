/*
 * Turns an info header, its colour table and a block of pixels into a 32-bit picture.
 * UnpackDeviceBitmap checks the header, gathers masks and colours and hands them to an Unpacker
 * made for that one call. Run then chooses by compression: run-length data goes to RunLength, the
 * rest to Unpack with four Channels. Both place their pixels through Row, which settles the row
 * order. A refused header gives null, while run-length data that stops early still gives a
 * picture.
 */
#include "ZANAPI/GUI/DeviceBitmap.h"
#include "ZANAPI/GUI/ImageDecoder.h"
#include "common/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace ZANAPI {
namespace {
enum Compression : uint32_t { Plain = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3, AlphaBitFields = 6 };
const uint32_t kInfoSize = 40;
const uint32_t kMasksInHeaderSize = 52, kAlphaMaskInHeaderSize = 56;
// A two-byte pair yields at most 255 pixels, 127.5 a byte, rounded up. Ten bytes thus admit 1280
// pixels: 40 by 32 passes, 41 by 32 does not.
const uint32_t kRunPixelsPerByte = 128;

struct Header {
  int32_t width, height;
  uint16_t bitCount;
  uint32_t compression;
};

// Widths and heights carry a sign: the bytes FF FF FF FF read as -1.
int32_t Signed(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }

// One channel of a bit-field pixel scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0, bits = 0;
  explicit Channel(uint32_t m = 0) : mask(m) {
    // An empty mask must stop here: its count of trailing zeros is 32, and shifting a 32-bit value
    // that far is undefined.
    if (!m)
      return;
    // Mask 0x7C00 gives shift 10 and 5 bits. Above 8 bits only the top 8 are kept: 0x3FF00000
    // starts as shift 20 with 10 bits and becomes shift 22 with 8.
    shift = std::countr_zero(m);
    bits = std::popcount(m >> shift);
    if (bits > 8)
      shift += bits - 8, bits = 8;
  }
  uint32_t Get(uint32_t pixel) const {
    // Without this test a channel of no bits would divide by zero below.
    if (!mask)
      return 0;
    uint32_t v = ((pixel & mask) >> shift) & ((1u << bits) - 1);
    // A 5-bit 31 becomes 255, and 16 becomes 16 * 255 / 31 = 131.
    return bits >= 8 ? v : v * 255 / ((1u << bits) - 1); // scaled down, as common readers do
  }
};

class Unpacker {
public:
  Unpacker(const Header &h, std::vector<uint32_t> colours, const uint8_t *pixels, uint32_t length)
      : h_(h), colours_(std::move(colours)), pixels_(pixels), length_(length), width_(h.width),
        height_(h.height < 0 ? -int64_t(h.height) : h.height) {}

  // masks: red, green, blue and alpha when the compression is bit fields.
  SmartPtr<RawImage32> Run(const uint32_t *masks);

private:
  // An index past the colour table gives black instead of a read beyond it.
  uint32_t Colour(uint32_t index) const { return index < colours_.size() ? colours_[index] : 0; }
  // Row r of the picture from the top; stored rows run bottom up unless the height is negative.
  uint32_t *Row(RawImage32 &image, int64_t stored) const {
    // With 3 rows stored bottom up, stored row 0 becomes picture row 2. The sign is taken from h_,
    // since height_ is already positive.
    return image.StartRow(static_cast<int>(h_.height < 0 ? stored : height_ - 1 - stored));
  }
  void Unpack(RawImage32 &image, const Channel *channels, uint64_t stride);
  void RunLength(RawImage32 &image, bool fourBits);

  Header h_;
  std::vector<uint32_t> colours_;
  const uint8_t *pixels_;
  uint32_t length_;
  int64_t width_, height_;
};

// Reads without bounds checks of its own: Run has made sure that stride times the row count fits
// the block.
void Unpacker::Unpack(RawImage32 &image, const Channel *channels, uint64_t stride) {
  for (int64_t r = 0; r < height_; ++r) {
    const uint8_t *in = pixels_ + r * stride;
    uint32_t *out = Row(image, r);
    for (int64_t x = 0; x < width_; ++x) {
      uint32_t value;
      switch (h_.bitCount) {
      // The leftmost pixel is the highest bit: x = 9 reads byte 1, shifted by 6.
      case 1: value = Colour((in[x / 8] >> (7 - x % 8)) & 1); break;
      case 4: value = Colour((in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
      case 8: value = Colour(in[x]); break;
      case 24: value = GetLE(in + x * 3, 3); break;
      // Only 16 and 32 bits get here, as Run refuses the other counts.
      default: {
        uint32_t raw = GetLE(in + x * (h_.bitCount / 8), h_.bitCount / 8);
        value = channels[3].Get(raw) << 24 | channels[0].Get(raw) << 16 | channels[1].Get(raw) << 8 |
                channels[2].Get(raw);
        out[x] = value;
        // Skips the masking after the switch, which would wipe out the alpha.
        continue;
      }
      }
      out[x] = value & 0xFFFFFF;
    }
  }
}

// Runs and escapes; pixels outside the picture are dropped, and the end of the data ends
// the picture where it stands.
void Unpacker::RunLength(RawImage32 &image, bool fourBits) {
  // Deltas and early ends leave pixels unwritten, so the whole picture starts in colour 0.
  uint32_t background = Colour(0);
  for (int64_t r = 0; r < height_; ++r)
    for (uint32_t *p = image.StartRow(static_cast<int>(r)); p != image.RowEnd(); ++p)
      *p = background;
  int64_t x = 0, y = 0;
  auto put = [&](uint32_t index) {
    if (x < width_ && y < height_)
      Row(image, y)[x] = Colour(index);
    // Advances even when the pixel was dropped, so a run past the right edge never wraps; only an
    // end of line or a delta changes y.
    ++x;
  };
  // Even positions take the high half: count 5 with value 0x12 draws 1, 2, 1, 2, 1.
  auto nibble = [](uint8_t byte, int i) { return i % 2 ? byte & 0xF : byte >> 4; };
  uint32_t at = 0;
  while (at + 2 <= length_ && y < height_) {
    uint8_t count = pixels_[at], value = pixels_[at + 1];
    at += 2;
    if (count) {
      for (int i = 0; i < count; ++i)
        put(fourBits ? nibble(value, i) : value);
    } else if (value == 0) { // end of line
      x = 0, ++y;
    } else if (value == 1) { // end of bitmap
      break;
    } else if (value == 2) { // delta
      if (at + 2 > length_)
        break;
      x += pixels_[at], y += pixels_[at + 1];
      at += 2;
    } else { // a literal run, padded to a 16-bit boundary
      // Here value is 3 to 255. Five 4-bit pixels take 3 bytes and, with padding, 4.
      uint32_t bytes = fourBits ? (value + 1) / 2 : value;
      // A literal run cut short is dropped whole.
      if (bytes > length_ - at)
        break;
      for (int i = 0; i < value; ++i)
        put(fourBits ? nibble(pixels_[at + i / 2], i) : pixels_[at + i]);
      // The last pad byte may be absent, so the step is limited to what is left.
      at += std::min((bytes + 1) & ~1u, length_ - at);
    }
  }
}

SmartPtr<RawImage32> Unpacker::Run(const uint32_t *masks) {
  auto image = [&] { return SmartPtr<RawImage32>(new RawImage32(uint16_t(width_), uint16_t(height_))); };
  switch (h_.compression) {
  case RunLength8:
  case RunLength4:
    // A code pair gives at most 255 pixels: a larger picture from so few bytes is refused
    // before its pixels are allocated.
    if (h_.bitCount != (h_.compression == RunLength8 ? 8 : 4) || h_.height < 0 ||
        uint64_t(width_) * height_ > uint64_t(kRunPixelsPerByte) * length_)
      return nullptr;
    if (SmartPtr<RawImage32> out = image()) {
      RunLength(*out, h_.compression == RunLength4);
      return out;
    }
    return nullptr;
  case Plain:
  case BitFields:
  case AlphaBitFields: {
    // Channels start with empty masks, so uncompressed pixels get alpha 0 and the picture is not
    // marked transparent.
    Channel channels[4];
    bool fields = h_.compression != Plain;
    if (h_.bitCount == 16 || h_.bitCount == 32) {
      if (fields) {
        for (int i = 0; i < 4; ++i)
          channels[i] = Channel(masks[i]);
      } else if (h_.bitCount == 16) {
        channels[0] = Channel(0x7C00), channels[1] = Channel(0x03E0), channels[2] = Channel(0x001F);
      } else {
        channels[0] = Channel(0xFF0000), channels[1] = Channel(0xFF00), channels[2] = Channel(0xFF);
      }
    } else if (fields || (h_.bitCount != 1 && h_.bitCount != 4 && h_.bitCount != 8 &&
                                               h_.bitCount != 24)) {
      return nullptr;
    }
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, hence 12 bytes. The sum is done
    // in 64 bits and checked before the picture is allocated.
    uint64_t stride = ((uint64_t(width_) * h_.bitCount + 31) / 32) * 4;
    if (stride * height_ > length_)
      return nullptr;
    SmartPtr<RawImage32> out = image();
    Unpack(*out, channels, stride);
    out->SetTransparent(channels[3].mask != 0);
    return out;
  }
  default:
    return nullptr;
  }
}
} // namespace

bool IsKnownInfoHeaderSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

SmartPtr<RawImage32> UnpackDeviceBitmap(const uint8_t *info, uint32_t infoLength, uint32_t tableEntries,
                                        const uint8_t *pixels, uint32_t pixelLength) {
  if (infoLength < kInfoSize)
    return nullptr;
  uint32_t headerSize = GetLE32(info);
  // The order matters: headerSize must be within infoLength before the subtraction, or it would
  // wrap. Dividing the remainder avoids a product that could overflow, as 0x40000000 entries times
  // 4 would.
  if (!IsKnownInfoHeaderSize(headerSize) || headerSize > infoLength || (infoLength - headerSize) / 4 < tableEntries)
    return nullptr;
  Header h{Signed(info + 4), Signed(info + 8), GetLE16(info + 14), GetLE32(info + 16)};
  if (h.width <= 0 || h.width > int32_t(ImageDecoder::kMaxSide) || h.height == 0 ||
      h.height < -int32_t(ImageDecoder::kMaxSide) || h.height > int32_t(ImageDecoder::kMaxSide))
    return nullptr;
  const uint8_t *table = info + headerSize;
  uint32_t masks[4] = {};
  if (h.compression == BitFields || h.compression == AlphaBitFields) {
    // Longer headers hold the masks themselves, at bytes 40, 44 and 48, with alpha at 52, so the
    // table has colours only.
    if (headerSize >= kMasksInHeaderSize) {
      for (int i = 0; i < 3; ++i)
        masks[i] = GetLE32(info + kInfoSize + 4 * i);
      if (headerSize >= kAlphaMaskInHeaderSize)
        masks[3] = GetLE32(info + kInfoSize + 12);
    } else {
      uint32_t count = h.compression == AlphaBitFields ? 4 : 3;
      if (tableEntries < count)
        return nullptr;
      for (uint32_t i = 0; i < count; ++i)
        masks[i] = GetLE32(table + 4 * i);
      // Steps over the masks so that they are not read as colours: 3 entries with 3 masks leave an
      // empty table.
      table += 4 * count, tableEntries -= count;
    }
  }
  std::vector<uint32_t> colours(tableEntries);
  // Takes three bytes, blue lowest, and ignores the fourth.
  for (uint32_t i = 0; i < tableEntries; ++i)
    colours[i] = GetLE(table + 4 * i, 3);
  Unpacker unpacker(h, std::move(colours), pixels, pixelLength);
  return unpacker.Run(masks);
}
} // namespace ZANAPI
