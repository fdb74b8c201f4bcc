// The Yacht computer player's decision at each skill over all 7776 rolls, after each of the
// three rolls of a turn, on a sheet half filled: the mean, and the worst single decision,
// against the tick (16.7 ms).
#include "common/Random.h"
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {
class BenchHost : public YachtHost {
public:
  uint8_t block[yacht::kSettingsSize] = {};
  ::Random random{3};
  int SeatKind(int seat) override { return seat < 2 ? 1 : 0; }
  uint8_t *Settings() override { return block; }
  int Random(int n) override { return n > 0 ? int(random.Next(uint32_t(n))) : 0; }
  void Assert(const char *, int) override {}
  void SetNextState(int) override {}
  void Wake(int) override {}
  int GetSpeed(int) override { return 0; }
  bool HasChildScript() override { return false; }
  void StartRollScript() override {}
  void StartShiftScript() override {}
  void DropChildScript() override {}
  void ChildNext(int, int) override {}
  void PlaySound(int) override {}
  void Comment(int, int, int, double, double, bool) override {}
  void ViewSize(int, int *w, int *h) override { *w = *h = 26; }
  void CharacterPoint(int, int *x, int *y) override { *x = 10, *y = 9; }
  void PlaqueRect(int, int *x, int *y, int *w, int *h) override { *x = 0, *y = 97, *w = 112, *h = 40; }
};

constexpr int kRolls = 7776;

// A turn of seat 0 in round 1 on a half-filled sheet, at the skill of the benchmark's argument.
struct Turn {
  BenchHost host;
  YachtGame game{host};
  explicit Turn(int skill) {
    yacht::YachtSettings s;
    s.skill = skill;
    yacht::WriteSettings(s, host.block);
    game.NewGame();
    game.NextTurn(); // round 1, seat 0
    for (int c = 0; c < yacht::kNumCategories; c += 2)
      game.Player(0).scores[c] = int16_t(c == yacht::kChoice ? 20 : 0);
  }
  // Every roll after each of the three rolls: decide(roll number, roll index) around each decision.
  template <class Decide> void EveryDecision(Decide decide) {
    for (int roll = 1; roll <= 3; ++roll) {
      while (game.GetRollNumber() <= roll)
        game.MakeMove(yacht::kMoveRoll);
      for (int n = 0; n < kRolls; ++n) {
        for (int d = 0, m = n; d < 5; ++d, m /= 6)
          game.Die(d).face = int16_t(m % 6 + 1);
        decide(roll, n);
      }
    }
  }
};

void AllRolls(benchmark::State &state) {
  Turn turn(int(state.range(0)));
  for (auto _ : state)
    turn.EveryDecision([&](int, int) { benchmark::DoNotOptimize(turn.game.MakeComputerMove()); });
  state.SetItemsProcessed(int64_t(state.iterations()) * 3 * kRolls);
}
BENCHMARK(AllRolls)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Each decision timed alone on every pass in processor time, its fastest pass kept (a
// preemption falls on one pass, not on all, and is not the decision's time); the figure is
// the slowest decision's fastest time.
void WorstDecision(benchmark::State &state) {
  Turn turn(int(state.range(0)));
  std::vector<double> fastest(3 * kRolls, 1e9);
  for (auto _ : state)
    turn.EveryDecision([&](int roll, int n) {
      timespec start{}, end{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
      benchmark::DoNotOptimize(turn.game.MakeComputerMove());
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
      const double us = 1e6 * double(end.tv_sec - start.tv_sec) + 1e-3 * double(end.tv_nsec - start.tv_nsec);
      double &best = fastest[size_t(roll - 1) * kRolls + size_t(n)];
      best = std::min(best, us);
    });
  state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.end());
}
BENCHMARK(WorstDecision)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
