// The tile game's searches on full deals: the move-left test run after every match, and
// the hint's search over the whole board.
#include "Palmtiles/rules/DealLayout.h"
#include "common/Random.h"
#include "Palmtiles/rules/TileRules.h"
#include "Palmtiles/rules/TilesBoard.h"

#include <benchmark/benchmark.h>

namespace {
tiles::TilesRecord FullDeal(int layout, uint32_t seed) {
  Random random(seed);
  tiles::TilesRecord r;
  r.layoutIndex = static_cast<uint8_t>(layout);
  tiles::DealLayout(r, random);
  return r;
}

void BM_AnyMoveLeft(benchmark::State &state) {
  tiles::TilesRecord r = FullDeal(static_cast<int>(state.range(0)), 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(tiles::AnyMoveLeft(r));
}
BENCHMARK(BM_AnyMoveLeft)->Arg(0)->Arg(24)->Arg(22);

// A board where no pair is left: the test runs through every tile.
void BM_AnyMoveLeftDeadEnd(benchmark::State &state) {
  tiles::TilesRecord r = FullDeal(0, 1);
  for (int i = 0; i < r.tileCount; ++i)
    r.tiles[i].matchKind = static_cast<uint8_t>(100 + i);
  for (auto _ : state)
    benchmark::DoNotOptimize(tiles::AnyMoveLeft(r));
}
BENCHMARK(BM_AnyMoveLeftDeadEnd);

void BM_HintOnFullDeal(benchmark::State &state) {
  Random random(1);
  tiles::TilesHost host;
  tiles::TilesGame game(random, host);
  tiles::TilesBoard board(game, host);
  game.Record() = FullDeal(static_cast<int>(state.range(0)), 1);
  for (auto _ : state) {
    board.UnselectSlot(0);
    board.UnselectSlot(1);
    board.ShowHint();
    benchmark::DoNotOptimize(game.Record().selected);
  }
}
BENCHMARK(BM_HintOnFullDeal)->Arg(0)->Arg(24);
} // namespace
