// The Yacht computer player's decision at each skill over all 7776 rolls, after each of the
// three rolls of a turn, on a sheet half filled; against the tick (16.7 ms).
#include "common/Random.h"
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"

#include <benchmark/benchmark.h>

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

void AllRolls(benchmark::State &state) {
  BenchHost host;
  yacht::YachtSettings s;
  s.skill = int(state.range(0));
  yacht::WriteSettings(s, host.block);
  YachtGame game(host);
  game.NewGame();
  game.NextTurn(); // round 1, seat 0
  for (int c = 0; c < yacht::kNumCategories; c += 2)
    game.Player(0).scores[c] = int16_t(c == yacht::kChoice ? 20 : 0);
  for (auto _ : state) {
    for (int roll = 1; roll <= 3; ++roll) {
      while (game.GetRollNumber() <= roll)
        game.MakeMove(yacht::kMoveRoll);
      for (int n = 0; n < 7776; ++n) {
        for (int d = 0, m = n; d < 5; ++d, m /= 6)
          game.Die(d).face = int16_t(m % 6 + 1);
        benchmark::DoNotOptimize(game.MakeComputerMove());
      }
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 3 * 7776);
}
BENCHMARK(AllRolls)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
