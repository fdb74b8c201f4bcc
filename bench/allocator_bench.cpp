// Allocations per second: the block allocator against the C library's malloc, for the
// three pool sizes and a raw block; each alone, and the two interleaved for the ratio.
#include "platform/blockalloc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {
const int kLive = 256; // objects alive at once, freed in a different order than allocated

template <void *(*Alloc)(size_t), void (*Free)(void *)> void Churn(benchmark::State &state) {
  size_t size = static_cast<size_t>(state.range(0));
  std::vector<void *> live(kLive, nullptr);
  size_t step = 0;
  for (auto _ : state) {
    size_t slot = (step * 97) % kLive; // scattered slots
    Free(live[slot]);
    live[slot] = Alloc(size);
    benchmark::DoNotOptimize(live[slot]);
    ++step;
  }
  for (void *p : live)
    Free(p);
  state.SetItemsProcessed(state.iterations());
}

void *Malloc(size_t n) { return std::malloc(n); }
void Release(void *p) { std::free(p); }

// The same churn, a batch of ours and a batch of malloc's in turn, so that a change of
// load falls on both: each side's rate and malloc's time over ours (higher is better).
template <void *(*Alloc)(size_t), void (*Free)(void *)> struct Churner {
  std::vector<void *> live = std::vector<void *>(kLive, nullptr);
  size_t step = 0;
  double seconds = 0;

  void Batch(size_t size, int count) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i, ++step) {
      size_t slot = (step * 97) % kLive;
      Free(live[slot]);
      live[slot] = Alloc(size);
      benchmark::DoNotOptimize(live[slot]);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ~Churner() {
    for (void *p : live)
      Free(p);
  }
};

void Interleaved(benchmark::State &state) {
  const size_t size = static_cast<size_t>(state.range(0));
  const int kBatch = 4096;
  Churner<BlockAlloc, BlockFree> ours;
  Churner<Malloc, Release> theirs;
  bool oursFirst = true;
  for (auto _ : state) {
    // Who goes first alternates, so neither always runs on the other's warm caches.
    if (oursFirst) {
      ours.Batch(size, kBatch);
      theirs.Batch(size, kBatch);
    } else {
      theirs.Batch(size, kBatch);
      ours.Batch(size, kBatch);
    }
    oursFirst = !oursFirst;
  }
  const double items = double(state.iterations()) * kBatch;
  state.counters["ours_per_second"] = items / ours.seconds;
  state.counters["malloc_per_second"] = items / theirs.seconds;
  state.counters["vs_malloc"] = theirs.seconds / ours.seconds;
}
} // namespace

BENCHMARK(Churn<BlockAlloc, BlockFree>)->Name("BlockAlloc")->Arg(16)->Arg(96)->Arg(200)->Arg(1024);
BENCHMARK(Churn<Malloc, Release>)->Name("malloc")->Arg(16)->Arg(96)->Arg(200)->Arg(1024);
BENCHMARK(Interleaved)->Name("BlockAllocVsMalloc")->Arg(16)->Arg(96)->Arg(200)->Arg(1024);
