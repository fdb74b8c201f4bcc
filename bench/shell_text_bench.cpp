// The shell's text expansion runs for every text asked by key.
#include "shell/Shell.h"

#include <benchmark/benchmark.h>

namespace {
class BenchShell : public Shell {
public:
  BenchShell() : Shell(640, 480) {}
  const char *GetApplicationName() override { return "Game Hall"; }
  const char *GetShortAppName() override { return "GH"; }
};

void ExpandPlainText(benchmark::State &state) {
  // The shell is built outside the loop, so only the expansion is timed; DoNotOptimize keeps its
  // unused result alive.
  BenchShell shell;
  for (auto _ : state)
    benchmark::DoNotOptimize(shell.ExpandString("A text without escapes, as most texts are."));
}
BENCHMARK(ExpandPlainText);

// This text holds %, | and ^, which the plain row's text lacks.
void ExpandEscapes(benchmark::State &state) {
  BenchShell shell;
  for (auto _ : state)
    benchmark::DoNotOptimize(shell.ExpandString("Welcome to %P%t!|Play^now: %p %d points"));
}
BENCHMARK(ExpandEscapes);
} // namespace
