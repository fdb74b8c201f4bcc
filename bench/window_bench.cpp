// Flushing the window's dirty rectangles into its frame buffer and onto the screen (the
// X server ./run bench runs it against), against what a bare X client gets for a whole
// frame on the same server and against a plain copy of the same pixels. The ratios are the
// figures.
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "tests/testshell/headless.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "memcpy_floor.h"
#include "x_client_floor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {
struct Program {
  Program() {
    program.WriteSetting("FullScreen", "0");
    program.Start();
    program.RunFrames(1);
    gCurrentRoom->SetBackgroundColor(40, 90, 140);
  }
  HeadlessProgram program;
};

std::vector<RECT> RandomRects(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<RECT> rects;
  for (int i = 0; i < count; ++i) {
    int w = 8 + static_cast<int>(random() % 120), h = 8 + static_cast<int>(random() % 90);
    int x = static_cast<int>(random() % (640 - w)), y = static_cast<int>(random() % (480 - h));
    rects.push_back({x, y, x + w, y + h});
  }
  return rects;
}

// Both floors, sampled together before, between and after the flushes.
struct Floors {
  MemcpyFloor &copy;
  XClientFloor &client;
  void Sample(int count) {
    copy.Sample(count);
    client.Sample(count);
  }
};

// The floors are the best standalone copy of as many bytes as one flush redraws and the
// best whole frame of a bare X client (x_client_floor.h); each ratio is a floor over the
// flush's best time, all the fastest of many on the same clock.
void Flush(benchmark::State &state, int count) {
  Program p;
  VWindow *window = p.program.window();
  auto rects = RandomRects(count, 7);
  auto flush = [&] {
    if (count == 0) {
      window->InvalidateAll();
    } else {
      for (const RECT &r : rects)
        window->AddDirtyRect(r);
    }
    window->FlushDirtyRects();
    gApplication->PumpMessages(); // the present
  };
  gPixelsRedrawn = 0;
  flush();
  const size_t bytes = size_t(gPixelsRedrawn) * 4;
  MemcpyFloor copy(bytes);
  XClientFloor client(640, 480); // none off X (a headless run): no such counters then
  Floors floors{copy, client};
  uint64_t pixels = 0;
  const RowRuns runs = TimeBesideFloor(state, floors, [&] {
    gPixelsRedrawn = 0;
    flush();
    pixels += gPixelsRedrawn;
  });
  state.counters["pixels/frame"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
  state.counters["floor_us"] = copy.Seconds() * 1e6;
  state.counters["best_us"] = runs.best * 1e6;
  state.counters["vs_memcpy"] = copy.Seconds() / runs.best;
  if (client.Ready()) {
    state.counters["x_client_us"] = client.Seconds() * 1e6;
    state.counters["x_client_cpu_us"] = client.CpuSeconds() * 1e6;
    state.counters["x_client_own_screen"] = client.OwnScreen() ? 1 : 0;
    state.counters["vs_x_client"] = client.Seconds() / runs.best;
  }
  state.SetBytesProcessed(static_cast<int64_t>(pixels) * 4);
}

// The same pixels copied with memcpy, row by row, as the floor to compare against.
void Copy(benchmark::State &state, int count) {
  std::vector<uint32_t> from(640 * 480, 0x123456), to(640 * 480);
  auto rects = count == 0 ? std::vector<RECT>{{0, 0, 640, 480}} : RandomRects(count, 7);
  uint64_t pixels = 0;
  for (auto _ : state) {
    for (const RECT &r : rects)
      for (int y = r.top; y < r.bottom; ++y) {
        std::memcpy(&to[y * 640 + r.left], &from[y * 640 + r.left], (r.right - r.left) * 4u);
        pixels += static_cast<uint64_t>(r.right - r.left);
      }
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(pixels) * 4);
}
} // namespace

BENCHMARK_CAPTURE(Flush, full_640x480, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Copy, full_640x480, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flush, rects_30, 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Copy, rects_30, 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Flush, rects_200, 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Copy, rects_200, 200)->Unit(benchmark::kMicrosecond);
