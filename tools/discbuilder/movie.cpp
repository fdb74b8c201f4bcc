/*
 * Builds a movie in memory as a 16-byte header followed by whole uncompressed pictures, four bytes
 * a pixel in B, G, R, 0 order, so the result is 16 + 4 * w * h * frames bytes long.
 */
#include "movie.h"
#include "win32/mci.h"

namespace discbuilder {
namespace {
constexpr int kBarHeight = 6, kBarMargin = 8;

void Put16(std::vector<uint8_t> &out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
} // namespace

std::vector<uint8_t> MakeMovie(const TextPicture &still, uint32_t frames, uint32_t rgbBar) {
  const int w = still.width, h = still.height;
  if (w < 2 * kBarMargin + 1 || h < kBarHeight + kBarMargin || w > compat::kMovieMaxSide ||
      h > compat::kMovieMaxSide || frames < 1 || frames > compat::kMovieMaxFrames ||
      still.rgba.size() != 4 * size_t(w) * size_t(h))
    return {};
  std::vector<uint8_t> out = {'V', 'M', 'O', 'V'};
  // The frame count does not fit one 16-bit field, so it goes out as two halves, low half first.
  for (uint32_t v : {1u, uint32_t(w), uint32_t(h), uint32_t(kMovieFramesPerSecond), frames & 0xFFFF, frames >> 16})
    Put16(out, v);
  const uint8_t bar[3] = {uint8_t(rgbBar), uint8_t(rgbBar >> 8), uint8_t(rgbBar >> 16)}; // B, G, R
  for (uint32_t f = 0; f < frames; ++f) {
    // Counting from f + 1 fills the bar completely in the last frame: with w = 116 and 10 frames
    // the ends are 18, 28 and so on up to 108.
    const int filled = kBarMargin + int((w - 2 * kBarMargin) * int64_t(f + 1) / frames);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t *p = &still.rgba[4 * (size_t(y) * size_t(w) + size_t(x))];
        const bool onBar = y >= h - kBarMargin - kBarHeight && y < h - kBarMargin && x >= kBarMargin && x < filled;
        if (onBar)
          out.insert(out.end(), {bar[0], bar[1], bar[2], 0});
        else
          out.insert(out.end(), {p[2], p[1], p[0], 0});
      }
  }
  return out;
}
} // namespace discbuilder
