// One tick of a room with 200 sprites moving, each a 32 x 32 view of its own colour with
// transparent corners, drawn into the window's frame buffer and flushed: ticks per second
// this machine could run, the budget later games compare with.
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"
#include "tests/testshell/headless.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/vokroom.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
const uint32_t kView = 3990001;
const int kSprites = 200, kSize = 32;

void AddView() {
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i)
    palette[i] = static_cast<uint8_t>(i * 5);
  TexCel cel;
  cel.width = cel.height = kSize;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int dx = x - kSize / 2, dy = y - kSize / 2;
      cel.pixels.push_back(static_cast<uint8_t>(1 + (x + y) % 200));
      cel.alpha.push_back(static_cast<uint8_t>(dx * dx + dy * dy < 196 ? 255 : dx * dx + dy * dy < 256 ? 128 : 0));
    }
  std::vector<uint8_t> data = WriteTexLayout(palette, {{cel}});
  ResourceManager *manager = gApplication->GetResourceManager();
  manager->AddResource(new TSprite(kResTEX, kView, data.data(), static_cast<uint32_t>(data.size()), manager));
}

void BM_Tick200MovingSprites(benchmark::State &state) {
  HeadlessProgram program;
  program.WriteSetting("FullScreen", "0");
  program.Start();
  program.RunFrames(1);
  gCurrentRoom->SetBackgroundColor(40, 90, 140);
  AddView();
  std::vector<vokProp *> props;
  for (int i = 0; i < kSprites; ++i) {
    auto *prop = new vokProp;
    prop->Init(static_cast<int>(kView), (i * 37) % 600, (i * 53) % 440, 1 + i % 5, 100 + i);
    prop->Show();
    props.push_back(prop);
  }
  program.RunFrames(2);
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (int i = 0; i < kSprites; ++i)
      props[size_t(i)]->SetPosition((i * 37 + step * (1 + i % 3)) % 600, (i * 53 + step * (1 + i % 2)) % 440);
    program.RunFrames(1); // one tick: the room, the planes' flush, the present
  }
  state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(BM_Tick200MovingSprites)->Unit(benchmark::kMillisecond);
