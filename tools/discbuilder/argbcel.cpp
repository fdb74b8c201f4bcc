/*
 * Repacks 0xAARRGGBB pixels as RGBA bytes for a TEX cel, blends colours channel by channel, and
 * files a finished sprite as a kResTEX resource.
 */
#include "argbcel.h"
#include "platform/restype.h"

#include <algorithm>

namespace discbuilder {
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int s) {
    // Fractions are cut off: 0 and 255 at t = 0.5 give 127. The clamp keeps a channel out of its
    // neighbour's bits.
    const double v = ((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t;
    return uint32_t(std::clamp(v, 0.0, 255.0)) << s;
  };
  return ch(16) | ch(8) | ch(0);
}

void AddArgbCel(TEX &tex, const std::vector<uint32_t> &px, int width, int height) {
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * px.size());
  for (uint32_t p : px)
    for (uint8_t v : {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)})
      rgba.push_back(v);
  tex.AddImage(rgba.data(), width, height, 4, true, true);
}

std::string Put(Packages &packages, const std::filesystem::path &package, uint32_t number, TEX &tex) {
  return packages.Add(package, kResTEX, number, SerializedSprite(tex));
}
} // namespace discbuilder
