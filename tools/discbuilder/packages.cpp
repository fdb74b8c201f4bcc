#include "packages.h"
#include "prf.h"
#include "texlayout.h"
#include "win32/files.h"

#include <algorithm>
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

std::vector<uint8_t> MakeBoxSprite(const std::string &size, const std::string &colour, int cels) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1 || width > 2048 ||
      height > 2048 || colour.size() != 6 || std::sscanf(colour.c_str(), "%6x", &rgb) != 1 || cels < 1 || cels > 64)
    return {};
  // Palette: 0 unused (transparent), 1 the frame, 2.. one fill shade per cel.
  uint8_t palette[768] = {};
  palette[3] = palette[4] = palette[5] = 32;
  for (int c = 0; c < cels; ++c)
    for (int channel = 0; channel < 3; ++channel)
      palette[3 * (2 + c) + channel] =
          static_cast<uint8_t>(std::max(0, static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF) - 16 * c));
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
} // namespace discbuilder
