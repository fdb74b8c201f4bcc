// The Battling Ships computer's salvo by skill on mid-game waters, and a whole battle of two
// computers played out without pictures.
#include "battleships/rules/BattleHost.h"
#include "battleships/rules/BattleSide.h"
#include "battleships/rules/BattleVolley.h"

#include <benchmark/benchmark.h>

namespace {
int gSkill = 2;

void NewBattle(BattleSide &one, BattleSide &two, uint32_t seed) {
  BattleHost::SeedRandom(seed);
  one.Init(0, &two);
  two.Init(1, &one);
  one.PlaceFleetRandomly();
  two.PlaceFleetRandomly();
}
} // namespace

static void BM_BattleChooseTargets(benchmark::State &bench) {
  gSkill = int(bench.range(0));
  BattleHost::SetSkill([] { return gSkill; });
  BattleSide one, two;
  NewBattle(one, two, 11);
  for (int volley = 0; volley < 6; ++volley) { // mid-game: hits, misses and a sunk ship or two
    one.ChooseTargets(false);
    two.ChooseTargets(false);
    PlayVolleyAtOnce(one, two);
  }
  for (auto _ : bench) {
    two.ChooseTargets(false);
    benchmark::DoNotOptimize(two.GetNumTargeted());
    two.ClearAllTargets();
  }
  BattleHost::SetSkill(nullptr);
}
BENCHMARK(BM_BattleChooseTargets)->Arg(1)->Arg(2)->Arg(3);

static void BM_BattleWholeGame(benchmark::State &bench) {
  gSkill = 3;
  BattleHost::SetSkill([] { return gSkill; });
  uint32_t seed = 1;
  for (auto _ : bench) {
    BattleSide one, two;
    NewBattle(one, two, seed++);
    while (GetBattleResult(one, two) == BATTLE_ONGOING) {
      one.ChooseTargets(false);
      two.ChooseTargets(false);
      PlayVolleyAtOnce(one, two);
    }
    benchmark::DoNotOptimize(one.shotsFired);
  }
  BattleHost::SetSkill(nullptr);
}
BENCHMARK(BM_BattleWholeGame)->Unit(benchmark::kMillisecond);

