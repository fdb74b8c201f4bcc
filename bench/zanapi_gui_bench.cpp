// Milliseconds per invalidate-and-paint of a 640 by 480 window with 100 components, on the
// stand-in's rasteriser (headless): the whole tree invalidated, or one component of it.
// The time column, in milliseconds, is the time of one invalidate-and-paint.
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RootContainer.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ZANAPI;

namespace {
class Tile : public Component {
public:
  explicit Tile(uint32_t colour) : colour_(colour) {}
  void Paint(Graphics &g) override {
    Component::Paint(g);
    g.SetColor(colour_);
    g.FillRect(0, 0, GetWidth(), GetHeight());
    g.SetColor(0x000000);
    g.DrawRect(0, 0, GetWidth(), GetHeight());
    g.DrawLine(0, 0, GetWidth() - 1, GetHeight() - 1);
  }

private:
  uint32_t colour_;
};

struct Scene {
  SmartPtr<MSWindowManager> manager = new MSWindowManager;
  SmartPtr<MSWindow> window = new MSWindow;
  std::vector<Tile *> tiles;
  Scene() {
    window->SetStyle(Window::HiddenAtCreation);
    window->Open(Rect(0, 0, 640, 480));
    for (int i = 0; i < 100; ++i) { // a 10 by 10 grid of 64 by 48 tiles
      auto *tile = new Tile(0x102030u * uint32_t(i % 7 + 1));
      tile->SetPosSize(i % 10 * 64, i / 10 * 48, 64, 48);
      window->AddComponent(tile);
      tiles.push_back(tile);
    }
    Paint();
  }
  ~Scene() {
    window->Close();
    manager->ProcessEvents();
  }
  void Paint() {
    window->Refresh();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
      DispatchMessageA(&msg);
  }
};

void BM_InvalidateAllAndPaint(benchmark::State &state) {
  Scene scene;
  for (auto _ : state) {
    for (Tile *t : scene.tiles)
      t->Invalidate();
    scene.Paint();
  }
}
BENCHMARK(BM_InvalidateAllAndPaint)->Unit(benchmark::kMillisecond);

void BM_InvalidateOneAndPaint(benchmark::State &state) {
  Scene scene;
  size_t next = 0;
  for (auto _ : state) {
    scene.tiles[next++ % scene.tiles.size()]->Invalidate();
    scene.Paint();
  }
}
BENCHMARK(BM_InvalidateOneAndPaint)->Unit(benchmark::kMillisecond);
} // namespace
