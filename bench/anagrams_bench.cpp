// Anagrams' heaviest step against the 16.7 ms tick: a new puzzle's word list, which walks
// every word of the data set's "ana.dat" (and, with obscure words, "obs.dat").
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "common/Random.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
const AnagramsWordFiles &Files() {
  static AnagramsWordFiles files;
  static bool loaded = false;
  if (!loaded) {
    std::string error;
    files.Load(compat::WindowsPath(VOK_BINARY_DIR "/disc/Gamesampler").c_str(), error);
    loaded = true;
  }
  return files;
}

void BuildWordListOverAnaDat(benchmark::State &run, bool obscure) {
  const AnagramsWordFiles &files = Files();
  if (!files.CanDrawPuzzle()) {
    run.SkipWithError("no ana.dat in the data set: build the target disc first");
    return;
  }
  Random random(7);
  AnagramsWordList list;
  uint32_t r = 0;
  for (auto _ : run) {
    BuildWordList(files, obscure, files.ana.Record(6, r++ % files.ana.Count(6)), random, list);
    benchmark::DoNotOptimize(list.count);
  }
}
void Ordinary(benchmark::State &run) { BuildWordListOverAnaDat(run, false); }
void WithObscure(benchmark::State &run) { BuildWordListOverAnaDat(run, true); }
} // namespace

BENCHMARK(Ordinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithObscure)->Unit(benchmark::kMicrosecond);
