// The Mancala expert's choice on seeded openings and on positions rich in extra sowings,
// against the tick (16.7 ms), and an undo that replays 100 and 999 recorded sowings.
#include "common/Random.h"
#include "mancala/rules/MancalaGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {
class BenchHost : public MancalaHost {
public:
  uint8_t block[kMancalaSettingsSize] = {};
  ::Random random{3};
  BenchHost() {
    WriteMancalaDefaults(block);
    block[4] = 3;
  }
  uint8_t *Settings() override { return block; }
  uint8_t *SeatSettings(int) override { return nullptr; }
  bool IsHuman(int seat) override { return seat == 0; }
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *, const char *, int) override {}
  void SetNextState(int) override {}
  void Wake(int) override {}
  int GetSpeed(int) override { return 0; }
  void PlaySound(int) override {}
  void Comment(int, int, int, double, double) override {}
  bool IsResignEnabled() override { return false; }
  bool ConfirmResign() override { return false; }
  uint32_t Now() override { return 5; }
  void ShowScoreDialog() override {}
};

MancalaSnapshot Snap(const int (&counts)[14], int turn) {
  MancalaSnapshot s;
  for (int p = 0; p < 14; ++p)
    s.count[p] = static_cast<int8_t>(counts[p]);
  FillLandings(s);
  s.turn = static_cast<int8_t>(turn);
  return s;
}

void Search(benchmark::State &state, const MancalaSnapshot &s, int total) {
  Random random(9);
  MancalaSearch search;
  for (auto _ : state) {
    search.Start(s, 3, total, [&](int n) { return int(random.Next(uint32_t(n))); });
    search.Run();
    benchmark::DoNotOptimize(search.best);
  }
  state.counters["nodes"] = double(search.nodes);
}

void ExpertOnOpenings(benchmark::State &state) {
  const int stones = int(state.range(0));
  int c[14];
  for (int p = 0; p < 14; ++p)
    c[p] = p == 6 || p == 13 ? 0 : stones;
  Search(state, Snap(c, 1), 12 * stones);
}
BENCHMARK(ExpertOnOpenings)->DenseRange(3, 6)->Unit(benchmark::kMillisecond);

void ExpertOnLongChains(benchmark::State &state) {
  // Every pit of the mover's row reaches the store: chains of extra sowings everywhere.
  const int c[14] = {6, 5, 4, 3, 2, 1, 3, 4, 4, 4, 4, 4, 4, 2};
  Search(state, Snap(c, 0), 50);
}
BENCHMARK(ExpertOnLongChains)->Unit(benchmark::kMillisecond);

// Every decision of whole games, expert against expert from seeded layouts: the mean per
// decision, and the slowest one as a counter.
void ExpertOverWholeGames(benchmark::State &state) {
  double slowest = 0, slowestCpu = 0;
  int decisions = 0;
  for (auto _ : state) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      BenchHost host;
      MancalaGame game(host);
      game.Init();
      game.PostMove(Seed, seed);
      for (int turn = 0; turn < 400 && !game.IsSideEmpty(); ++turn) {
        MancalaSnapshot s;
        game.TakeSnapshot(s);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        Random random(seed);
        MancalaSearch search;
        search.Start(s, 3, game.stoneTotal, [&](int n) { return int(random.Next(uint32_t(n))); });
        search.Run();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        slowestCpu = std::max(slowestCpu, 1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        ++decisions;
        game.selectedPit = search.best;
        game.SowStep(0);
        while (game.SowStep(1)) {
        }
        if (!game.EndSowing())
          break;
      }
    }
  }
  state.counters["slowest_ms"] = slowest;
  // The slowest in processor time: on a loaded machine the wall clock's is a preemption.
  state.counters["slowest_cpu_ms"] = slowestCpu;
  state.counters["decisions"] = benchmark::Counter(decisions, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ExpertOverWholeGames)->Unit(benchmark::kMillisecond)->Iterations(1);

// A list of recorded sowings: a game's own, or (past its end) entries the replay reports
// and skips, so 999 entries cost what a replay of 999 sowings walks through.
void UndoAfter(benchmark::State &state) {
  const int n = int(state.range(0));
  BenchHost host;
  host.block[4] = 1;
  MancalaGame game(host);
  game.Init();
  game.PostMove(Seed, 42);
  for (int i = 0; i < n; ++i)
    game.moveList[i] = static_cast<int16_t>(i % 6);
  for (auto _ : state) {
    game.moveCount = static_cast<int16_t>(n);
    game.Undo(true);
    benchmark::DoNotOptimize(game.moveCount);
  }
}
BENCHMARK(UndoAfter)->Arg(100)->Arg(999)->Unit(benchmark::kMillisecond);
} // namespace

