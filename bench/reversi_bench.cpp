// The Reversi computer at skill 3 on mid-game positions, against the tick (16.7 ms).
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
struct MidGame {
  ReversiPosition position;
  int placed;
};

// Positions after 12, 20, 28 and 36 placements of a game of the computer against itself.
std::vector<MidGame> MidGamePositions() {
  ReversiHost::SeedRandom(7);
  ReversiRules rules(1);
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  auto ai = std::make_unique<ReversiAI>();
  std::vector<MidGame> found;
  for (int placed = 0; placed < 40; ++placed) {
    // Taken before the move, so placed counts the moves already made; 4 passes the remainder test
    // too, and the lower bound drops it.
    if (placed % 8 == 4 && placed >= 12)
      found.push_back({p, placed});
    ai->Prepare(rules, p, placed, 2);
    ai->Search();
    rules.ApplyMove(p, ai->BestX(), ai->BestY());
    // 0 ends the game, 1 swaps sides 0 and 1, and any other result leaves p.side alone, so the
    // same side moves again.
    const int next = rules.NextTurn(p, p.side);
    if (next == 0)
      break;
    if (next == 1)
      p.side = static_cast<int16_t>(1 - p.side);
  }
  return found;
}
} // namespace

static void BM_ReversiExpertMove(benchmark::State &state) {
  // Static, so the self-play runs once, on the first call, and later arguments reuse its
  // positions.
  static const std::vector<MidGame> positions = MidGamePositions();
  // A game that ends early yields fewer positions and the index wraps: with three, argument 3
  // takes the first again.
  const MidGame &game = positions[static_cast<size_t>(state.range(0)) % positions.size()];
  ReversiRules rules(1);
  auto ai = std::make_unique<ReversiAI>();
  for (auto _ : state) {
    ai->Prepare(rules, game.position, game.placed, 3);
    ai->Search();
    benchmark::DoNotOptimize(ai->BestX());
  }
  state.counters["placed"] = game.placed;
}
BENCHMARK(BM_ReversiExpertMove)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
