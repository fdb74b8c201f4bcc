// Sprite blits into the window's kind of frame buffer in megapixels per second: opaque,
// blended and scaled, each with its ratio to a memcpy of the bytes it writes. Cel 256 x 256 of
// literal, repeat and alpha runs.
#include "platform/FrameBuffer.h"
#include "platform/texlayout.h"
#include "platform/tsprite.h"
#include "memcpy_floor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const int kSize = 256;

std::vector<uint8_t> MakeSprite() {
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i)
    palette[i] = static_cast<uint8_t>(i * 7);
  TexCel cel;
  cel.width = cel.height = kSize;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      cel.pixels.push_back(static_cast<uint8_t>(x < 64 ? 5 : 1 + (x * y) % 250));
      cel.alpha.push_back(static_cast<uint8_t>(x >= 192 ? 128 : 255));
    }
  return WriteTexLayout(palette, {{cel}});
}

// The floor (the best standalone copy of the bytes the blit writes) is sampled before,
// between and after the blits; the ratio is the floor over the blit's best time, both the
// fastest of many on the same clock, so a moment of load falls on neither.
void Blit(benchmark::State &state, int alpha, int scale) {
  std::vector<uint8_t> data = MakeSprite();
  TSprite sprite(kResTEX, 1, data.data(), static_cast<uint32_t>(data.size()));
  FrameBuffer frame(kSize * scale, kSize * scale, 4, false);
  const size_t pixels = static_cast<size_t>(kSize * kSize * scale * scale);
  MemcpyFloor floor(pixels * 4);
  const RowRuns runs = TimeBesideFloor(state, floor, [&] {
    sprite.Draw(0, 0, &frame, {0, 0, kSize, kSize}, {0, 0, kSize, kSize}, alpha, scale);
  });
  state.counters["MP/s"] = double(pixels) / 1e6 * static_cast<double>(state.iterations()) / runs.total;
  state.counters["floor_us"] = floor.Seconds() * 1e6;
  state.counters["best_us"] = runs.best * 1e6;
  state.counters["vs_memcpy"] = floor.Seconds() / runs.best;
}

void BM_BlitOpaque(benchmark::State &state) { Blit(state, 255, 1); }
void BM_BlitBlended(benchmark::State &state) { Blit(state, 128, 1); }
// A view alpha without a shorter form of the mix (128 and 255 have one).
void BM_BlitBlended100(benchmark::State &state) { Blit(state, 100, 1); }
void BM_BlitScaled(benchmark::State &state) { Blit(state, 255, 2); }


// The same bytes copied row by row (256 copies of a cel row through the C library's copy;
// the row's size is kept from the compiler, which would otherwise copy each row with a
// string move of its own), against the floor of the one copy sampled around and between.
void BM_MemcpyByRows(benchmark::State &state) {
  const size_t pixels = static_cast<size_t>(kSize * kSize);
  PageBuffer rowsFrom(pixels, kSourceOffset, 3), rowsTo(pixels, kDestinationOffset, 0);
  size_t row = kSize;
  benchmark::DoNotOptimize(row);
  MemcpyFloor floor(pixels * 4);
  const RowRuns runs = TimeBesideFloor(state, floor, [&] {
    for (size_t y = 0; y < pixels / row; ++y)
      std::memcpy(rowsTo.data() + y * row, rowsFrom.data() + y * row, row * 4);
  });
  state.counters["vs_memcpy"] = floor.Seconds() / runs.best;
}

BENCHMARK(BM_BlitOpaque);
BENCHMARK(BM_BlitBlended);
BENCHMARK(BM_BlitBlended100);
BENCHMARK(BM_BlitScaled);
BENCHMARK(BM_MemcpyByRows);
} // namespace
