// Var Urar Ezuze against the tick (16.7 ms): counting the pairs that can be taken and a hint
// on a full deal, and refreshing the 144 tile actors.
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MJGravityState.h"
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

// Reroror Ezoza: looking for a move on a full dealt wall with moveable tiles on, and on a
// wall with no group left where every top tile's drags are tried.
static void BM_GravityAnyMovesLeftFull(benchmark::State &state) {
  MahjongHost::SeedDefaultRandom(5);
  MJGravityState wall;
  wall.NewBoard(false);
  static uint8_t block[kGravityBlockSize] = {0, 0, 0, 0, 5, 0, 1, 0, 2, 0};
  MJGravityState::SetSettingsSource([] { return block; });
  for (auto _ : state)
    benchmark::DoNotOptimize(wall.AnyMovesLeft());
  MJGravityState::SetSettingsSource(nullptr);
}
BENCHMARK(BM_GravityAnyMovesLeftFull);

static void BM_GravityAnyMovesLeftNone(benchmark::State &state) {
  MJGravityState wall;
  // Columns of alternating heights in a pattern where no two neighbours share a colour.
  for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
    for (int y = x % 2 ? 1 : 0; y < MJ_GRAVITY_TILEROWS; ++y)
      wall.SetTileColor(x, y, 1 + (x + 2 * y) % 4);
  static uint8_t block[kGravityBlockSize] = {0, 0, 0, 0, 4, 0, 1, 0, 2, 0};
  MJGravityState::SetSettingsSource([] { return block; });
  wall.SetMode(kGravityLook);
  for (auto _ : state)
    benchmark::DoNotOptimize(wall.AnyMovesLeft());
  MJGravityState::SetSettingsSource(nullptr);
}
BENCHMARK(BM_GravityAnyMovesLeftNone);
