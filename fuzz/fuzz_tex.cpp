// A "TEX " resource from the fuzzer (its loops, after a fixed head and palette): parse it,
// draw every cel in every way, read its pixels.
#include "platform/tsprite.h"
#include "win32/debug.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  compat::SetDebugOutput([](const char *) {});
  std::vector<uint8_t> data = {'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  for (int i = 0; i < 768; ++i)
    data.push_back(static_cast<uint8_t>(i));
  data.insert(data.end(), bytes, bytes + size);
  TSprite sprite(kResTEX, 1, data.data(), static_cast<uint32_t>(data.size()));
  std::vector<uint32_t> pixels(64 * 64);
  PixelSurface surface{reinterpret_cast<uint8_t *>(pixels.data()), 64, 64, 256};
  for (int loop = 0; loop < sprite.GetNumLoops() && loop < 4; ++loop)
    for (int cel = 0; cel < sprite.GetNumCels(loop) && cel < 4; ++cel) {
      int w = sprite.GetWidth(loop, cel), h = sprite.GetHeight(loop, cel);
      for (int scale : {1, 2})
        for (int alpha : {255, 100}) {
          sprite.Draw(loop, cel, surface, {-3, -2, w - 3, h - 2}, {0, 0, w, h}, alpha, scale);
          sprite.Draw(loop, cel, surface, {40, 40, 40 + w, 40 + h}, {1, 1, w, h}, alpha, scale);
        }
      uint8_t rgba[4];
      int kind = 0;
      for (int x = -1; x <= w && x < 40; ++x)
        sprite.GetPixel(loop, cel, x, h / 2, rgba, kind);
    }
  return 0;
}
