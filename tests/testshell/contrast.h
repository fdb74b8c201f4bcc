// How well a rendered text stands out from its background: relative luminance and the
// contrast ratio of two colours as the web's text guidelines define them, and the ratio of
// a text in a patch of the screen (its background the patch's commonest colour, the text
// the colour farthest from it among those drawn often enough to be more than an edge).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace contrast {
inline double Luminance(uint32_t rgb) { // 0x..RRGGBB
  auto channel = [](uint32_t v) {
    double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) + 0.0722 * channel(rgb & 0xff);
}

inline double Ratio(uint32_t a, uint32_t b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline double TextRatio(const std::vector<uint32_t> &patch, int minimumCount = 20) {
  std::map<uint32_t, int> counts;
  for (uint32_t p : patch)
    ++counts[p & 0xFFFFFF];
  if (counts.empty())
    return 1;
  const uint32_t background =
      std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
  double best = 1;
  for (auto &[colour, count] : counts)
    if (count >= minimumCount)
      best = std::max(best, Ratio(colour, background));
  return best;
}
} // namespace contrast
