/*
 * Builds the whole image in one growing byte vector, coding each cel row by row with EncodeRLE as
 * it goes.
 */
#include "platform/texlayout.h"
#include "platform/tex.h"

namespace {
// Low byte first; -3 becomes 253, 255.
void Put16(std::vector<uint8_t> &out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
} // namespace

std::vector<uint8_t> WriteTexLayout(const uint8_t palette[768], const std::vector<std::vector<TexCel>> &loops) {
  std::vector<uint8_t> out = {'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  out.insert(out.end(), palette, palette + 768);
  Put16(out, static_cast<int>(loops.size()));
  for (const auto &loop : loops) {
    Put16(out, static_cast<int>(loop.size()));
    for (const TexCel &cel : loop) {
      for (int field : {cel.width, cel.height, 0, 0, cel.xOffset, cel.yOffset})
        Put16(out, field);
      for (int y = 0; y < cel.height; ++y) {
        // Pixels and alpha share this row offset, so both arrays must cover width x height when
        // present.
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(cel.width);
        int size = 0;
        uint8_t *row = EncodeRLE(cel.pixels.data() + at, cel.width, size,
                                 cel.alpha.empty() ? nullptr : cel.alpha.data() + at, cel.mode);
        // One row that cannot be coded discards the whole image, so callers never get a partial
        // one.
        if (!row)
          return {};
        Put16(out, size);
        out.insert(out.end(), row, row + size);
        delete[] row;
      }
    }
  }
  return out;
}
