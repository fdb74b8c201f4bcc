// Anagrams against the 16.7 ms tick: a new puzzle's word list, which walks every word of the
// data set's "ana.dat" (and, with obscure words, "obs.dat"), and one tick of the room in the
// headless sampler with every figure walking or playing and all twenty words shown.
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "common/Random.h"
#include "tests/Demo/anagrams/anagrams_room_entry.h"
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

// The room's tick with the count-down, the skulls, every figure and the letters, each figure
// kept busy: the natives walk their steps for the bananas, then the monkey feasts.
void RoomTick(benchmark::State &run) {
  SamplerSandbox program;
  const std::string failed = EnterAnagramsRoom(program);
  AnagramsRoom *room = AnagramsRoom::Current();
  AnagramsDisplay *display = room ? room->GetDisplay() : nullptr;
  if (!failed.empty() || !display) {
    run.SkipWithError(failed.empty() ? "no Anagrams room" : failed.c_str());
    return;
  }
  display->GetStartButton()->DoClick();
  program.RunFrames(200);
  AnagramsAnimation *figures = display->GetFigures();
  int frames = 0;
  for (auto _ : run) {
    if (frames++ % 600 == 0) {
      figures->Reset(8);
      figures->GiveBananas();
    }
    program.RunFrames(1);
  }
}
} // namespace

BENCHMARK(RoomTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ordinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithObscure)->Unit(benchmark::kMicrosecond);
