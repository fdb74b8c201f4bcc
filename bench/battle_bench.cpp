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


// How many volleys the computer of a skill needs to sink a fleet placed at that skill, by the
// missiles a turn, over 1,000 seeded battles in which the fleet's owner never fires back (so
// "varies" would stay at 6); the counter "volleys" is the mean.
static void BM_BattleVolleysToSink(benchmark::State &bench) {
  static int skill = 2, missiles = 6;
  skill = int(bench.range(0));
  missiles = int(bench.range(1));
  BattleHost::SetSkill([] { return skill; });
  BattleHost::SetMissilesOption([] { return missiles; });
  double volleys = 0, battles = 0;
  for (auto _ : bench) {
    volleys = battles = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
      BattleSide one, two;
      NewBattle(one, two, seed);
      while (one.ShipsAfloat() > 0) {
        two.ChooseTargets(false);
        PlayVolleyAtOnce(one, two);
        ++volleys;
      }
      ++battles;
    }
  }
  bench.counters["volleys"] = volleys / battles;
  BattleHost::SetSkill(nullptr);
  BattleHost::SetMissilesOption(nullptr);
}
BENCHMARK(BM_BattleVolleysToSink)
    ->ArgsProduct({{1, 2, 3}, {3, 6}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
