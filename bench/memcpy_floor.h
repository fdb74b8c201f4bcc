// The floor of a row that writes pixels: the best of standalone copies of the same bytes,
// between buffers of their own (page-aligned, the destination half a page after the
// source, so that no load meets a pending store of the same low 12 address bits), warmed
// by a first copy. A row divides it by its own best time (higher is better for us).
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Memory for a floor's copy: page-aligned, the first pixel `offset` bytes into its page.
class PageBuffer {
public:
  PageBuffer(size_t pixels, size_t offset, uint32_t fill)
      : base_(static_cast<uint8_t *>(std::aligned_alloc(4096, (4 * pixels + offset + 4095) / 4096 * 4096))),
        pixels_(reinterpret_cast<uint32_t *>(base_ + offset)) {
    std::fill_n(pixels_, pixels, fill);
  }
  ~PageBuffer() { std::free(base_); }
  PageBuffer(const PageBuffer &) = delete;
  PageBuffer &operator=(const PageBuffer &) = delete;
  uint32_t *data() const { return pixels_; }

private:
  uint8_t *base_;
  uint32_t *pixels_;
};
constexpr size_t kSourceOffset = 0, kDestinationOffset = 2048;

// The fastest standalone copy of `bytes` seen: sampled before, during (between the row's
// timed runs) and after a row, so that the load of every part of its run falls on it too.
class MemcpyFloor {
public:
  explicit MemcpyFloor(size_t bytes)
      : bytes_(bytes), from_((bytes + 3) / 4, kSourceOffset, 7), to_((bytes + 3) / 4, kDestinationOffset, 0) {
    std::memcpy(to_.data(), from_.data(), bytes_); // warmed
    Sample(200);
  }
  void Sample(int copies) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < copies; ++i) {
      const auto start = Clock::now();
      std::memcpy(to_.data(), from_.data(), bytes_);
      benchmark::ClobberMemory();
      best_ = std::min(best_, std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  double Seconds() const { return best_; }

private:
  size_t bytes_;
  PageBuffer from_, to_;
  double best_ = 1e9;
};

// A row's own runs, one per benchmark iteration, each timed alone, in blocks of kRowBlock
// runs; after each block the floor (anything with Sample(count)) is sampled in a block of
// the same length, so both are timed in long runs alike (bursts of a few samples read
// slower), and 200 times after the last.
constexpr int kRowBlock = 64;
struct RowRuns {
  double best = 1e9, total = 0; // seconds
};

template <class Floor, class Run> RowRuns TimeBesideFloor(benchmark::State &state, Floor &floor, Run run) {
  using Clock = std::chrono::steady_clock;
  RowRuns runs;
  int64_t count = 0;
  for (auto _ : state) {
    if (++count % kRowBlock == 0) {
      state.PauseTiming(); // the floor's samples are not the row's
      floor.Sample(kRowBlock);
      state.ResumeTiming();
    }
    const auto start = Clock::now();
    run();
    benchmark::ClobberMemory();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    runs.best = std::min(runs.best, seconds);
    runs.total += seconds;
  }
  floor.Sample(200);
  return runs;
}
