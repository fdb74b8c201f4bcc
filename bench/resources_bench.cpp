// Resource look-up and purge with 5,000 cached resources.
#include "platform/resman.h"
#include "platform/resource.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
const uint32_t kCached = 5000;

// Ids run from 1 to kCached, the range the look-up draws from; held keeps the pointers so that the
// purge benchmark can release them first.
void FillCache(ResourceManager &manager, std::vector<Resource *> &held) {
  for (uint32_t n = 1; n <= kCached; ++n) {
    auto *r = new Resource(kResTXT, n, "abcdefgh", 8, &manager);
    manager.AddResource(r);
    held.push_back(r);
  }
}

void BM_LookUpCached(benchmark::State &state) {
  ResourceManager manager("bench-none");
  std::vector<Resource *> held;
  FillCache(manager, held);
  uint32_t n = 0;
  for (auto _ : state) {
    // 7919 shares no factor with 5,000, so the first 5,000 values of n visit each id once, in
    // scattered order: 1, 2920, 839 and so on.
    Resource *r = manager.GetResource(kResTXT, 1 + (n++ * 7919) % kCached);
    manager.ReleaseResource(r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LookUpCached);

void BM_PurgeAll(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    // A purge uses up its cache, so each pass fills a new one while the clock is stopped.
    ResourceManager manager("bench-none");
    std::vector<Resource *> held;
    FillCache(manager, held);
    for (Resource *r : held)
      manager.ReleaseResource(r);
    state.ResumeTiming();
    manager.PurgeResources(0);
    benchmark::DoNotOptimize(manager.GetCachedCount());
  }
}
BENCHMARK(BM_PurgeAll)->Unit(benchmark::kMicrosecond);
} // namespace
