// The Checkers computer at levels 2 and 3 on fixed positions of a game of the computer
// against itself: the mean and the worst move (the worst in processor time, since the wall
// clock's worst on a loaded machine is a preemption) against the 16.7 ms tick, searched
// nodes per second.
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersHost.h"
#include "checkers/rules/CheckersState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {
bool NobodyHuman(int) { return false; }

std::vector<CheckersPosition> Positions() {
  CheckersHost::SetHuman(NobodyHuman);
  CheckersHost::SeedRandom(9);
  CheckersState s;
  s.Init();
  CheckersAI ai(s);
  std::vector<CheckersPosition> found;
  for (int ply = 0; ply < 80 && !s.IsGameFinished(); ++ply) {
    if (ply % 10 == 5)
      found.push_back(s.position);
    CheckersPoint from, to;
    ai.GetMove(s.GetCurrentPlayer(), 2, &from, &to);
    s.MakeMove(s.GetCurrentPlayer(), from, to);
  }
  return found;
}
} // namespace

static void BM_CheckersMove(benchmark::State &bench) {
  const int level = static_cast<int>(bench.range(0));
  const std::vector<CheckersPosition> positions = Positions();
  CheckersState s;
  CheckersAI ai(s);
  double worst = 0, worstCpu = 0, total = 0;
  uint64_t nodes = 0, moves = 0;
  for (auto _ : bench)
    for (const CheckersPosition &p : positions) {
      s.position = p;
      CheckersPoint from, to;
      const std::clock_t cpuStart = std::clock();
      const auto start = std::chrono::steady_clock::now();
      ai.GetMove(s.GetCurrentPlayer(), level, &from, &to);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worstCpu = std::max(worstCpu, 1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
      worst = std::max(worst, ms);
      total += ms;
      nodes += ai.NodesSearched();
      ++moves;
      benchmark::DoNotOptimize(from);
    }
  bench.counters["worst_ms"] = worst;
  bench.counters["worst_cpu_ms"] = worstCpu;
  bench.counters["mean_ms"] = moves ? total / static_cast<double>(moves) : 0;
  bench.counters["worst_per_tick"] = worst / 16.7;
  bench.counters["nodes_per_s"] = total > 0 ? static_cast<double>(nodes) / (total / 1000.0) : 0;
}
BENCHMARK(BM_CheckersMove)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
