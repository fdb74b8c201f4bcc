// A headless scene with sprites for views: made in memory and put into the application's
// resource cache, or taken from the data set's product package.
#pragma once
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "scene.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "win32/files.h"

#include <vector>

// One cel of a single palette index, with its placement offsets.
struct FlatCel {
  int width, height, index, xOffset = 0, yOffset = 0;
};

class ViewScene : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    room()->SetBackgroundColor(0, 0, 0);
    gShell->GetMainPlane()->InvalidateAll();
    Ticks(1);
  }
  // Palette entry i is (i, 255 - i, 2i) so every index shows as its own colour.
  static uint32_t Colour(int index) {
    return static_cast<uint32_t>(index << 16 | (255 - index) << 8 | ((2 * index) & 0xFF));
  }
  static void AddSprite(uint32_t number, const std::vector<std::vector<FlatCel>> &loops) {
    std::vector<std::vector<TexCel>> cels;
    for (const auto &loop : loops) {
      cels.emplace_back();
      for (const FlatCel &f : loop) {
        TexCel c;
        c.width = f.width;
        c.height = f.height;
        c.xOffset = f.xOffset;
        c.yOffset = f.yOffset;
        c.pixels.assign(static_cast<size_t>(f.width * f.height), static_cast<uint8_t>(f.index));
        cels.back().push_back(std::move(c));
      }
    }
    AddTexSprite(number, cels);
  }
  static void AddTexSprite(uint32_t number, const std::vector<std::vector<TexCel>> &cels) {
    uint8_t palette[768];
    for (int i = 0; i < 256; ++i) {
      palette[3 * i] = static_cast<uint8_t>(i);
      palette[3 * i + 1] = static_cast<uint8_t>(255 - i);
      palette[3 * i + 2] = static_cast<uint8_t>(2 * i);
    }
    std::vector<uint8_t> data = WriteTexLayout(palette, cels);
    ResourceManager *manager = gApplication->GetResourceManager();
    manager->AddResource(new TSprite(kResTEX, number, data.data(), static_cast<uint32_t>(data.size()), manager));
  }
  // The product package of the data set (build/disc/cd/board.prf).
  static void UseDataSetPackage() {
    AddPrfSearchDirectory(compat::WindowsPath(std::string(VOK_BINARY_DIR) + "/disc/cd").c_str());
    AddPrfFileName("board.prf");
    gApplication->GetResourceManager()->FindPrfs();
  }
  // Mouse input as the window procedure posts it: window coordinates, for the main plane,
  // through the shell. Fixtures that hand events to a plane of their own define their own.
  static bool Send(int type, int x, int y, int modifiers = kModLeftButton) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    e.plane = gShell->GetMainPlane();
    gShell->HandleEvent(&e);
    return e.claimed;
  }
  static void Click(int x, int y) {
    Send(kEventMousePressed, x, y);
    Send(kEventMouseReleased, x, y);
  }
  uint32_t At(int x, int y) { return program.frameBuffer()->GetPixel(x, y) & 0xFFFFFF; }
  // The rectangle's pixels row by row; how many are the colour; how many are dark.
  std::vector<uint32_t> Pixels(const RECT &r) {
    std::vector<uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        pixels.push_back(At(x, y));
    return pixels;
  }
  int CountPixels(const RECT &r, uint32_t colour) {
    int n = 0;
    for (uint32_t pixel : Pixels(r))
      n += pixel == colour;
    return n;
  }
  int CountDarkPixels(const RECT &r) {
    int n = 0;
    for (uint32_t pixel : Pixels(r))
      n += (pixel & 0xFF) < 0x60;
    return n;
  }
};
