// The floor of a row that writes pixels: the best of standalone copies of the same bytes,
// between buffers of their own (page-aligned, the destination half a page after the
// source, so that no load meets a pending store of the same low 12 address bits), warmed
// by a first copy. A row takes it just before and just after its own runs, so both meet
// the same load, and divides it by its own time (higher is better for us).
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

// Seconds of the fastest of `copies` standalone copies of `bytes` (after one to warm).
inline double BestCopySeconds(size_t bytes, int copies = 200) {
  const size_t pixels = (bytes + 3) / 4;
  PageBuffer from(pixels, kSourceOffset, 7), to(pixels, kDestinationOffset, 0);
  using Clock = std::chrono::steady_clock;
  std::memcpy(to.data(), from.data(), bytes);
  double best = 1e9;
  for (int i = 0; i < copies; ++i) {
    const auto start = Clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}
