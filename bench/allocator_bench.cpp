// Allocations per second: the block allocator against the C library's malloc, for the
// three pool sizes and a raw block.
#include "platform/blockalloc.h"

#include <benchmark/benchmark.h>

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
} // namespace

BENCHMARK(Churn<BlockAlloc, BlockFree>)->Name("BlockAlloc")->Arg(16)->Arg(96)->Arg(200)->Arg(1024);
BENCHMARK(Churn<Malloc, Release>)->Name("malloc")->Arg(16)->Arg(96)->Arg(200)->Arg(1024);
