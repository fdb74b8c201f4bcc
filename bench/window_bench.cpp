// Flushing the window's dirty rectangles into its frame buffer and onto the screen (the
// X server ./run bench runs it against), against a plain copy of the same pixels. The ratio
// is the figure.
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "tests/testshell/headless.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "memcpy_floor.h"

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

// The floor is the best standalone copy of as many bytes as one flush redraws, sampled
// before, between and after the flushes; the ratio is the floor over the flush's best
// time, both the fastest of many on the same clock.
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
  MemcpyFloor floor(bytes);
  uint64_t pixels = 0;
  const RowRuns runs = TimeBesideFloor(state, floor, [&] {
    gPixelsRedrawn = 0;
    flush();
    pixels += gPixelsRedrawn;
  });
  state.counters["pixels/frame"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
  state.counters["floor_us"] = floor.Seconds() * 1e6;
  state.counters["best_us"] = runs.best * 1e6;
  state.counters["vs_memcpy"] = floor.Seconds() / runs.best;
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
