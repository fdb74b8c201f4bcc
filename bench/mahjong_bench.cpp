// Var Urar Ezuze against the tick (16.7 ms): counting the pairs that can be taken and a hint
// on a full deal, and refreshing the 144 tile actors.
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"

#include <benchmark/benchmark.h>

namespace {
MJMahjongState FullDeal() {
  MahjongHost::SeedDefaultRandom(11);
  MJMahjongState s;
  MahjongRules::DealLayout(s); // the built-in classic heap
  return s;
}
} // namespace

static void BM_CountAvailableMatches(benchmark::State &state) {
  const MJMahjongState deal = FullDeal();
  for (auto _ : state)
    benchmark::DoNotOptimize(MahjongRules::CountAvailableMatches(deal));
}
BENCHMARK(BM_CountAvailableMatches);

static void BM_HintOnFullDeal(benchmark::State &state) {
  MJMahjongState deal = FullDeal();
  gMahjong.classicState = &deal;
  MJMahjongDisplay display;
  display.Init();
  for (auto _ : state)
    benchmark::DoNotOptimize(display.ShowNextMatch() || display.ShowNextMatch());
  gMahjong.classicState = nullptr;
}
BENCHMARK(BM_HintOnFullDeal);

static void BM_Refresh144Actors(benchmark::State &state) {
  MJMahjongState deal = FullDeal();
  gMahjong.classicState = &deal;
  MJMahjongDisplay display;
  display.Init();
  for (auto _ : state)
    display.Refresh();
  gMahjong.classicState = nullptr;
}
BENCHMARK(BM_Refresh144Actors);
