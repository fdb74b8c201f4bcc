// The Mahjong family against the tick (16.7 ms): Var Urar Ezuze's pair count and hint on a
// full deal and its 144 tile actors refreshed; Reroror Ezoza's search for moves and a removal
// step with its fades and 162 actors.
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityTile.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "voklib/vokcycle.h"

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

// A Reroror Ezoza removal step on a full wall: the group found and faded (a fade cycle for
// each of its tiles) and the 162 tile actors refreshed from the board.
static void BM_GravityRemovalStepWithFades(benchmark::State &state) {
  MahjongHost::SeedDefaultRandom(5);
  MJGravityState wall;
  wall.NewBoard(false);
  gMahjong.gravityState = &wall;
  MJGravityDisplay display;
  display.Init();
  wall.SetMode(kGravityLook);
  int start = 0;
  while (wall.RemoveGroup(start % 18, start / 18, true) < 2)
    ++start;
  for (auto _ : state) {
    const int n = wall.RemoveGroup(start % 18, start / 18, true);
    for (int i = 0; i < n; ++i)
      if (MJGravityTile *tile = display.GetTileAt(wall.GetListedTile(i).x, wall.GetListedTile(i).y))
        tile->SetCycle(new vokCycleFade(nullptr, 25, true, -1));
    display.Refresh();
  }
  gMahjong.gravityState = nullptr;
}
BENCHMARK(BM_GravityRemovalStepWithFades);
