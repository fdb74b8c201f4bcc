#include "packages.h"
#include "prf.h"
#include "texbuilder.h"
#include "texlayout.h"
#include "win32/files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace discbuilder {
Packages::Packages() = default;
Packages::~Packages() = default;

std::string Packages::Add(const std::filesystem::path &package, uint32_t type, uint32_t number,
                          const std::vector<uint8_t> &data) {
  auto &prf = open_[package];
  std::string windowsPath = compat::WindowsPath(package.string());
  if (!prf) {
    std::error_code error;
    std::filesystem::create_directories(package.parent_path(), error);
    prf = std::make_unique<PRF>();
    if (!prf->Create(windowsPath.c_str()))
      return "cannot make " + package.string();
  }
  if (!prf->AddData(data.data(), static_cast<uint32_t>(data.size()), type, number, nullptr))
    return "cannot write resource " + std::to_string(number) + " to " + package.string();
  return "";
}

namespace {
bool ReadBox(const std::string &size, const std::string &colour, int cels, int &width, int &height, unsigned &rgb) {
  return std::sscanf(size.c_str(), "%dx%d", &width, &height) == 2 && width >= 1 && height >= 1 && width <= 2048 &&
         height <= 2048 && colour.size() == 6 && std::sscanf(colour.c_str(), "%6x", &rgb) == 1 && cels >= 1 &&
         cels <= 64;
}

uint8_t Shade(unsigned rgb, int channel, int change) {
  return static_cast<uint8_t>(std::clamp(static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF) + change, 0, 255));
}

// The look of one control state: fill change, edge contrast (negative: sunken), greyed.
struct BevelLook {
  int fill, edge;
  bool grey;
};
constexpr BevelLook kBevelLooks[4] = {{0, 60, false}, {-24, -60, false}, {0, 24, true}, {28, 60, false}};
} // namespace

std::vector<uint8_t> MakeBoxSprite(const std::string &size, const std::string &colour, int cels) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, cels, width, height, rgb))
    return {};
  // Palette: 0 unused (transparent), 1 the frame, 2.. one fill shade per cel.
  uint8_t palette[768] = {};
  palette[3] = palette[4] = palette[5] = 32;
  for (int c = 0; c < cels; ++c)
    for (int channel = 0; channel < 3; ++channel)
      palette[3 * (2 + c) + channel] = Shade(rgb, channel, -16 * c);
  std::vector<TexCel> loop;
  for (int c = 0; c < cels; ++c) {
    TexCel cel;
    cel.width = width;
    cel.height = height;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        cel.pixels.push_back(static_cast<uint8_t>(frame ? 1 : 2 + c));
      }
    loop.push_back(std::move(cel));
  }
  return WriteTexLayout(palette, {loop});
}

namespace {
// One bevelled cel of the look into picture (4 bytes a pixel, width x height).
void PaintBevel(std::vector<uint8_t> &picture, int width, int height, unsigned rgb, const BevelLook &look) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t *p = &picture[4 * (static_cast<size_t>(y) * width + x)];
      const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      const bool lightEdge = x <= 2 || y <= 2, darkEdge = x >= width - 3 || y >= height - 3;
      const int change = look.fill + (lightEdge ? look.edge : darkEdge ? -look.edge : 0);
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = frame ? 32 : Shade(rgb, ch, change);
      if (look.grey && !frame)
        p[0] = p[1] = p[2] = static_cast<uint8_t>((p[0] + p[1] + p[2]) / 3 / 2 + 80);
      p[3] = 255;
    }
}

// A strip of the fill with dark rows where dark(y) holds and dark side columns.
template <class Dark>
void PaintStrip(std::vector<uint8_t> &picture, int width, int height, unsigned rgb, Dark dark) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t *p = &picture[4 * (static_cast<size_t>(y) * width + x)];
      const bool line = dark(y) || x == 0 || x == width - 1;
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = line ? 32 : Shade(rgb, ch, 0);
      p[3] = 255;
    }
}

std::vector<uint8_t> Serialised(TEX &tex) {
  tex.Build(4, 1);
  std::vector<uint8_t> bytes(tex.GetSerializedSize());
  bytes.resize(tex.Serialize(bytes.data()));
  return bytes;
}

const int kMenuEdgeHeight = 4, kMenuSeparatorHeight = 6;
} // namespace

std::vector<uint8_t> MakeBevelSprite(const std::string &size, const std::string &colour, int cels) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, cels, width, height, rgb))
    return {};
  TEX tex;
  std::vector<uint8_t> picture(4 * static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int c = 0; c < cels; ++c) {
    PaintBevel(picture, width, height, rgb, kBevelLooks[c % 4]);
    tex.AddImage(picture.data(), width, height, 4, false, true);
  }
  return Serialised(tex);
}

std::vector<uint8_t> MakeMenuFrameSprite(const std::string &size, const std::string &colour, int) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, 1, width, height, rgb))
    return {};
  TEX tex;
  std::vector<uint8_t> picture(4 * static_cast<size_t>(width) * static_cast<size_t>(height));
  for (const BevelLook &look : kBevelLooks) {
    PaintBevel(picture, width, height, rgb, look);
    tex.AddImage(picture.data(), width, height, 4, false, true);
  }
  const int strips[3] = {kMenuEdgeHeight, kMenuEdgeHeight, kMenuSeparatorHeight};
  for (int s = 0; s < 3; ++s) {
    std::vector<uint8_t> strip(4 * static_cast<size_t>(width) * static_cast<size_t>(strips[s]));
    PaintStrip(strip, width, strips[s], rgb, [s, h = strips[s]](int y) {
      return s == 0 ? y == 0 : s == 1 ? y == h - 1 : y == h / 2;
    });
    tex.AddImage(strip.data(), width, strips[s], 4, false, true);
  }
  return Serialised(tex);
}

std::vector<uint8_t> MakeToneWave(uint32_t hertz, uint32_t milliseconds) {
  const uint32_t rate = 22050;
  uint32_t frames = static_cast<uint32_t>(static_cast<uint64_t>(rate) * milliseconds / 1000);
  if (hertz == 0 || frames == 0 || hertz >= rate / 2)
    return {};
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto text = [&](const char *t) { out.insert(out.end(), t, t + 4); };
  text("RIFF");
  put(36 + frames * 2, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(1, 2);          // PCM
  put(1, 2);          // mono
  put(rate, 4);
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  text("data");
  put(frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i)
    put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hertz * i / rate))), 2);
  return out;
}
} // namespace discbuilder
