// The position analysis that runs before every stone move, on mid-game positions; it must
// stay far under one tick of the room script.
#include "backgammon/rules/BackAnalysis.h"
#include "backgammon/rules/BackMoves.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace backgammon;

// Mid-game positions with contact, reached by random marked moves from the start.
std::vector<BackPosition> MidGamePositions(int count, bool doubles) {
  std::mt19937 rng(4242);
  auto die = [&] { return std::uniform_int_distribution<int>(1, 6)(rng); };
  std::vector<BackPosition> out;
  while (int(out.size()) < count) {
    BackPosition p = BackPosition::Initial();
    for (int turn = 0; turn < 40; ++turn) {
      p.mover = turn % 2;
      p.SetRoll(die(), die());
      if (turn >= 12 && p.doubles == doubles) {
        BoardMarks marks;
        int rear = 0;
        if (!TestRace(p, marks, rear)) {
          out.push_back(p);
          break;
        }
      }
      for (;;) {
        BoardMarks marks;
        TurnFlags flags;
        AnalysePosition(p, marks, flags);
        if (flags.turnOver || flags.gameWon) break;
        auto move = PlayFirstLegal(p, marks);
        if (!move || !PlayMarkedMove(p, marks, move->from, move->to)) break;
      }
    }
  }
  return out;
}

void AnalyseMidGame(benchmark::State &state) {
  std::vector<BackPosition> positions = MidGamePositions(64, state.range(0) != 0);
  std::size_t i = 0;
  for (auto _ : state) {
    BoardMarks marks;
    TurnFlags flags;
    benchmark::DoNotOptimize(AnalysePosition(positions[i++ % positions.size()], marks, flags));
    benchmark::DoNotOptimize(marks);
  }
}
BENCHMARK(AnalyseMidGame)->Arg(0)->Arg(1)->ArgName("doubles")->Unit(benchmark::kMicrosecond);

} // namespace
