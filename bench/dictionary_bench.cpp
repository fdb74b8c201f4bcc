// The word lists of the data set: IsWord on the lengths held in memory and on those read
// from disk, and a Load at level 7 with its Unload.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
// The static initialiser changes the directory once per process, on the first call, so each
// benchmark can call this and later calls cost almost nothing. The result is dropped: a missing
// data set shows up when Load fails.
void UseDataSet() {
  static const bool set = SetCurrentDirectoryA(
      compat::WindowsPath(std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data").c_str());
  (void)set;
}

// Strings such as qzx, and notaword in the long list, are mixed in so that failed lookups count in
// the mean too.
const std::vector<const char *> kShort = {"cat", "house", "zebra", "quiz", "dog", "better", "qzx", "tablet"};
const std::vector<const char *> kLong = {"aardvarks", "xylophones", "abracadabra", "dictionaries", "notaword",
                                         "internationally", "computers", "zzzzzzzzzz"};

void IsWordOf(benchmark::State &state, const std::vector<const char *> &words) {
  UseDataSet();
  Random random(1);
  WordDictionary dictionary(&random);
  if (!dictionary.Load(7)) {
    state.SkipWithError("no data set: build the target disc first");
    return;
  }
  size_t i = 0;
  // The index wraps, so with eight words the ninth lookup is the first word again; Load stays
  // outside the timing.
  for (auto _ : state)
    benchmark::DoNotOptimize(dictionary.IsWord(words[i++ % words.size()], 2, true, 2));
  state.SetItemsProcessed(state.iterations());
}

void BM_IsWordInMemory(benchmark::State &state) { IsWordOf(state, kShort); }
void BM_IsWordOnDisk(benchmark::State &state) { IsWordOf(state, kLong); }

void BM_LoadLevel7(benchmark::State &state) {
  UseDataSet();
  Random random(1);
  WordDictionary dictionary(&random);
  for (auto _ : state) {
    if (!dictionary.Load(7)) {
      state.SkipWithError("no data set: build the target disc first");
      return;
    }
    // Unload is timed with its Load, and lets the next iteration start from an unloaded
    // dictionary.
    dictionary.Unload();
  }
}
} // namespace

BENCHMARK(BM_IsWordInMemory);
BENCHMARK(BM_IsWordOnDisk);
BENCHMARK(BM_LoadLevel7);
