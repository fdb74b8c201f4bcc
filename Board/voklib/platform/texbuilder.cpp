/*
 * Turns true-colour pictures into a palette image with coded rows. AddImage cuts a picture into
 * bands, settles the alpha bytes for the mode and queues the trimmed result in pending_. Build
 * derives one palette from the whole queue, maps every picture to indexes, codes the rows into the
 * last loop and empties the queue. SetLastCelOffsets therefore has a cel to change only after a
 * Build with pictures queued, and a second Build replaces the cels of the first. Serialize checks
 * no bounds and relies on GetSerializedSize counting exactly the fields it writes.
 */
#include "platform/texbuilder.h"
#include "common/LittleEndian.h"
#include "platform/sysfuncs.h"
#include "platform/tex.h"
#include "platform/texpalette.h"

#include <algorithm>
#include <cstring>

namespace {
const uint32_t kHeadSize = 778; // "tex ", "1001", palette, loop count

// A separator has light pixels in even columns and dark ones in odd columns; the reverse order
// does not match, and alpha is ignored. A width of 0 would pass, so AddImage tests the width
// first.
bool IsSeparatorRow(const uint8_t *row, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t *p = row + 4 * x;
    const bool light = p[0] >= 230 && p[1] >= 230 && p[2] >= 230;
    const bool dark = p[0] < 26 && p[1] < 26 && p[2] < 26;
    if (x % 2 == 0 ? !light : !dark)
      return false;
  }
  return true;
}

// The key colour whose pixels are transparent in a blend mode; -1 for other modes.
int BlendKey(int mode) {
  switch (mode) {
  case kTexOverlay:
    return 128;
  case kTexScreen:
  case kTexAdd:
  case kTexMultiplyAdd:
    return 0;
  case kTexMultiply:
    return 255;
  default:
    return -1;
  }
}

// In alpha mode the caller's alpha stands, unless it is 0 throughout while some pixel has colour:
// then the alpha is taken as unset and every pixel becomes opaque. An entirely black picture with
// zero alpha stays clear. The other modes overwrite alpha from the key colour.
void SetAlphaForMode(uint8_t *pixels, size_t count, int mode) {
  if (mode == kTexAlpha) {
    bool anyAlpha = false, anyColour = false;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t *p = pixels + 4 * i;
      anyAlpha |= p[3] != 0;
      anyColour |= (p[0] | p[1] | p[2]) != 0;
    }
    if (!anyAlpha && anyColour)
      for (size_t i = 0; i < count; ++i)
        pixels[4 * i + 3] = 255;
    return;
  }
  const int key = BlendKey(mode);
  for (size_t i = 0; i < count; ++i) {
    uint8_t *p = pixels + 4 * i;
    // All three channels must equal the key: in multiply mode 255, 255, 255 becomes clear, while
    // 255, 255, 254 stays opaque. Without a key every pixel becomes opaque.
    p[3] = key >= 0 && p[0] == key && p[1] == key && p[2] == key ? 0 : 255;
  }
}

bool RowIsClear(const uint8_t *pixels, int width, int y) {
  for (int x = 0; x < width; ++x)
    if (pixels[4 * (static_cast<size_t>(y) * width + x) + 3])
      return false;
  return true;
}

bool ColumnIsClear(const uint8_t *pixels, int width, int height, int x) {
  for (int y = 0; y < height; ++y)
    if (pixels[4 * (static_cast<size_t>(y) * width + x) + 3])
      return false;
  return true;
}

// Packs red into the low byte; Build unpacks its distinct colours in the same order.
uint32_t Rgb(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16; }

// Exact mapping: the colour's entry among the first `count`, remembering the last one.
class ExactMapper {
public:
  ExactMapper(const uint8_t *palette, int count) : palette_(palette), count_(count) {}
  uint8_t Map(const uint8_t *p) {
    const uint32_t colour = Rgb(p);
    // The index test matters for the first pixel: last_ starts at 0, which is also the value of
    // black, so black would otherwise match before any search.
    if (colour == last_ && index_ >= 0)
      return static_cast<uint8_t>(index_);
    last_ = colour;
    for (int i = 0; i < count_; ++i)
      if (Rgb(palette_ + 3 * i) == colour) {
        index_ = i;
        return static_cast<uint8_t>(i);
      }
    // Build makes the palette from the same visible pixels it maps, so the search succeeds there.
    VOK_ASSERT_AS(false, "false");
    return static_cast<uint8_t>(std::max(index_, 0));
  }

private:
  const uint8_t *palette_;
  int count_;
  uint32_t last_ = 0;
  int index_ = -1;
};

uint8_t *Put16(uint8_t *at, int value) {
  PutLE16(at, static_cast<uint16_t>(value));
  return at + 2;
}
uint8_t *PutBytes(uint8_t *at, const void *bytes, size_t count) {
  std::memcpy(at, bytes, count);
  return at + count;
}
} // namespace

TEX::TEX() : loops_(1) {
  for (int r = 0; r < 8; ++r)
    for (int g = 0; g < 8; ++g)
      for (int b = 0; b < 4; ++b) {
        // Eight reds, eight greens and four blues fill all 256 entries; r = 3, g = 2, b = 1 lands
        // at 96 + 8 + 1 = 105 and gets the colour 109, 72, 85.
        uint8_t *entry = palette_ + 3 * (r * 32 + g * 4 + b);
        entry[0] = static_cast<uint8_t>(r * 255 / 7);
        entry[1] = static_cast<uint8_t>(g * 255 / 7);
        entry[2] = static_cast<uint8_t>(b * 85);
      }
}

TEX::~TEX() = default;

int TEX::GetNumCels(int loop) const {
  return loop >= 0 && loop < GetNumLoops() ? static_cast<int>(loops_[static_cast<size_t>(loop)].size()) : 0;
}

void TEX::AddImage(uint8_t *pixels, int width, int height, int mode, bool trim, bool keepOffsets) {
  if (width < 0 || height < 0)
    width = height = 0;
  const size_t rowBytes = 4 * static_cast<size_t>(width);
  int bandStart = 0;
  bool separated = false;
  for (int y = 0; y < height && width > 0; ++y) {
    if (!IsSeparatorRow(pixels + y * rowBytes, width))
      continue;
    // A band holds no separator row, so the recursion goes one level deep. With separators at rows
    // 10 and 20 of 30, the bands are rows 0-9, 11-19 and 21-29. Bands are trimmed and keep their
    // offsets whatever the caller passed, and the offsets count from the band's own top. Adjacent
    // separators give a band of height 0, which still queues an empty picture.
    AddImage(pixels + bandStart * rowBytes, width, y - bandStart, mode, true, true);
    bandStart = y + 1;
    separated = true;
  }
  if (separated) {
    // The rows after the last separator form a band too, even when there are none.
    AddImage(pixels + bandStart * rowBytes, width, height - bandStart, mode, true, true);
    return;
  }
  // This must come before trimming, which looks only at the alpha bytes. With bands, each one gets
  // its own decision about unset alpha.
  SetAlphaForMode(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), mode);
  AddTrimmed(pixels, width, height, trim, keepOffsets);
}

void TEX::AddTrimmed(uint8_t *pixels, int width, int height, bool trim, bool keepOffsets) {
  int top = 0, bottom = 0, left = 0, right = 0;
  if (trim) {
    while (top < height && RowIsClear(pixels, width, top))
      ++top;
    // The bound stops at the rows already cut from the top, so the two cuts cannot overlap. With
    // height 10 and ink in rows 3 to 6, top and bottom are both 3 and 4 rows remain.
    while (bottom < height - top && RowIsClear(pixels, width, height - 1 - bottom))
      ++bottom;
    while (left < width && ColumnIsClear(pixels, width, height, left))
      ++left;
    while (right < width - left && ColumnIsClear(pixels, width, height, width - 1 - right))
      ++right;
  }
  Picture picture;
  // A picture without ink is queued with zero size rather than dropped, so it still takes its
  // place among the cels.
  if (width <= 0 || height <= 0 || top >= height || left >= width) {
    pending_.push_back(std::move(picture));
    return;
  }
  picture.x = keepOffsets ? left : 0;
  picture.y = keepOffsets ? top : 0;
  picture.width = width - left - right;
  picture.height = height - top - bottom;
  picture.pixels.resize(4 * static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(picture.pixels.data() + 4 * static_cast<size_t>(y) * picture.width,
                pixels + 4 * (static_cast<size_t>(y + top) * width + left), 4 * static_cast<size_t>(picture.width));
  pending_.push_back(std::move(picture));
}

void TEX::Build(int mode, int /*flag*/) {
  std::vector<Cel> &cels = loops_.back();
  // Replaces whatever cels the last loop had; cel c comes from pending picture c.
  cels.assign(pending_.size(), Cel{});
  std::vector<uint32_t> histogram(texpalette::kCells, 0);
  std::vector<uint32_t> distinct;
  for (const Picture &picture : pending_)
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
      const uint8_t *p = picture.pixels.data() + i;
      // Clear pixels take no part in the palette, so their hidden colours cannot use up entries.
      if (!p[3])
        continue;
      ++histogram[static_cast<size_t>(texpalette::CellOf(p[0], p[1], p[2]))];
      // The list stops growing at 257 colours, which is enough to rule out an exact palette and
      // keeps this linear search bounded.
      if (distinct.size() <= 256 && std::find(distinct.begin(), distinct.end(), Rgb(p)) == distinct.end())
        distinct.push_back(Rgb(p));
    }
  const bool exact = distinct.size() <= 256;
  if (exact) {
    uint8_t entries[768];
    for (size_t i = 0; i < distinct.size(); ++i)
      for (int k = 0; k < 3; ++k)
        entries[3 * i + k] = static_cast<uint8_t>(distinct[i] >> (8 * k));
    SetPalette(entries, static_cast<int>(distinct.size()));
  } else {
    // Must run before any dithering, because DitherToPalette clears the histogram and reuses its
    // storage as the lookup cache.
    texpalette::MedianCutPalette(histogram, palette_);
    colorCount_ = 256;
  }
  for (size_t c = 0; c < pending_.size(); ++c) {
    const Picture &picture = pending_[c];
    Cel &cel = cels[c];
    cel.width = static_cast<int16_t>(picture.width);
    cel.height = static_cast<int16_t>(picture.height);
    cel.xOffset = static_cast<int16_t>(picture.x);
    cel.yOffset = static_cast<int16_t>(picture.y);
    const size_t count = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    std::vector<uint8_t> indexes(count), alpha(count);
    if (exact) {
      // Only the first colorCount_ entries are searched: SetPalette leaves older colours behind
      // them.
      ExactMapper mapper(palette_, colorCount_);
      for (size_t i = 0; i < count; ++i) {
        const uint8_t *p = picture.pixels.data() + 4 * i;
        alpha[i] = p[3];
        indexes[i] = p[3] ? mapper.Map(p) : 0;
      }
    } else {
      texpalette::DitherToPalette(picture.pixels.data(), picture.width, picture.height, palette_, histogram,
                                  indexes.data(), alpha.data());
    }
    for (int y = 0; y < picture.height; ++y) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(picture.width);
      int size = 0;
      uint8_t *code = EncodeRLE(indexes.data() + at, picture.width, size, alpha.data() + at, mode);
      if (code) {
        cel.rows.emplace_back(code, code + size);
        // EncodeRLE hands over a new[] block, freed here once the row has been copied.
        delete[] code;
      } else { // too long to code: the row stays clear rather than breaking the image
        // A single transparent packet with the width as its 16-bit count, low byte first: width
        // 300 gives the bytes 1, 44, 1.
        cel.rows.push_back({kTexTransparent, static_cast<uint8_t>(picture.width & 0xFF),
                            static_cast<uint8_t>(picture.width >> 8)});
      }
    }
  }
  pending_.clear();
}

uint32_t TEX::GetSerializedSize() const {
  uint32_t size = kHeadSize;
  for (const auto &loop : loops_) {
    size += 2;
    for (const Cel &cel : loop) {
      // Six 16-bit fields per cel; each row below adds a 16-bit length before its code.
      size += 12;
      for (const auto &row : cel.rows)
        size += 2 + static_cast<uint32_t>(row.size());
    }
  }
  return size;
}

uint32_t TEX::Serialize(uint8_t *buffer) const {
  uint8_t *at = PutBytes(buffer, "tex 1001", 8);
  at = PutBytes(at, palette_, sizeof palette_);
  at = Put16(at, GetNumLoops());
  for (const auto &loop : loops_) {
    at = Put16(at, static_cast<int>(loop.size()));
    for (const Cel &cel : loop) {
      // Negative offsets go out as 16-bit two's complement. The two zeros hold the places of the
      // third and fourth fields.
      for (int field : {int{cel.width}, int{cel.height}, 0, 0, int{cel.xOffset}, int{cel.yOffset}})
        at = Put16(at, field);
      for (const auto &row : cel.rows) {
        at = Put16(at, static_cast<int>(row.size()));
        at = PutBytes(at, row.data(), row.size());
      }
    }
  }
  return static_cast<uint32_t>(at - buffer);
}

void TEX::SetPalette(const uint8_t *entries, int count) {
  // The clamp keeps the copy within the 768 bytes of palette_; `entries` must hold three bytes for
  // each colour counted.
  count = std::clamp(count, 0, 256);
  std::memcpy(palette_, entries, 3 * static_cast<size_t>(count));
  colorCount_ = static_cast<uint16_t>(count);
}

void TEX::SetLastCelOffsets(int x, int y) {
  // Without a cel in the last loop, as before the first Build, the call does nothing.
  if (loops_.empty() || loops_.back().empty())
    return;
  loops_.back().back().xOffset = static_cast<int16_t>(x);
  loops_.back().back().yOffset = static_cast<int16_t>(y);
}
