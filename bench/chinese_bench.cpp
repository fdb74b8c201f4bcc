// The computer's choice on six-seat midgames against the 16.7 ms tick: the expert scores
// every move with a jump search per checker, the heaviest work of one tick. The worst move
// is timed in processor time: on a loaded machine the wall clock's worst is a preemption.
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseHost.h"
#include "chinesecheckers/rules/ChineseState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {
int SixComputers(int) { return ChineseHost::kComputer; }

// Six-seat positions after 15, 25 and 35 moves a seat of intermediate play.
std::vector<ChineseStateRecord> Midgames() {
  ChineseHost::SetSeats(SixComputers);
  ChineseHost::SeedRandom(7);
  std::vector<ChineseStateRecord> positions;
  for (int game = 0; game < 4; ++game) {
    ChineseState state;
    state.Init();
    state.SetUpGame();
    for (ChineseSeatRecord &seat : state.current.seats)
      seat.moves = 0;
    ChineseAI ai(state);
    for (int turn = 1; turn <= 6 * 35 && !state.AreAllFinished(); ++turn) {
      const int seat = state.GetPlayerToMove();
      const ChineseMove move = ai.ChooseMove(seat, 2);
      if (move.start == -1)
        state.Pass(seat);
      else
        state.MakeMove(seat, move);
      if (turn % (6 * 10) == 6 * 5)
        positions.push_back(state.current);
    }
  }
  return positions;
}

void ExpertChooseMove(benchmark::State &run) {
  const std::vector<ChineseStateRecord> positions = Midgames();
  ChineseState state;
  state.Init();
  ChineseAI ai(state);
  size_t next = 0;
  double worst = 0, worstCpu = 0;
  for (auto _ : run) {
    state.current = positions[next++ % positions.size()];
    const auto t0 = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    benchmark::DoNotOptimize(ai.ChooseMove(state.GetPlayerToMove(), static_cast<int>(run.range(0))));
    worstCpu = std::max(worstCpu, 1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  run.counters["worst_ms"] = worst;
  run.counters["worst_cpu_ms"] = worstCpu;
  run.counters["worst_of_tick"] = worstCpu / (1000.0 / 60.0);
  ChineseHost::SetSeats(nullptr);
}
BENCHMARK(ExpertChooseMove)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
