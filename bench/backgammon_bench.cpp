// The position analysis that runs before every stone move, on mid-game positions; it must
// stay far under one tick of the room script.
#include "backgammon/rules/BackAnalysis.h"
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonMatch.h"
#include "backgammon/rules/ComputerPlayer.h"
#include "common/Random.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace backgammon;

// Mid-game positions with contact, reached by random marked moves from the start.
std::vector<BackPosition> MidGamePositions(int count, bool doubles) {
  // The fixed seed makes the same positions come out on every run, so timings of different builds
  // compare like with like.
  std::mt19937 rng(4242);
  auto die = [&] { return std::uniform_int_distribution<int>(1, 6)(rng); };
  std::vector<BackPosition> out;
  while (int(out.size()) < count) {
    BackPosition p = BackPosition::Initial();
    for (int turn = 0; turn < 40; ++turn) {
      p.mover = turn % 2;
      p.SetRoll(die(), die());
      // From the thirteenth turn on, the first roll of the wanted kind in a position that is no
      // race is kept, before any stone of that roll moves. The break ends this game, so a game
      // gives one position at most; one that finds none by turn 39 gives nothing, and the outer
      // loop starts another.
      if (turn >= 12 && p.doubles == doubles) {
        BoardMarks marks;
        int rear = 0;
        if (!TestRace(p, marks, rear)) {
          out.push_back(p);
          break;
        }
      }
      // Plays the roll out one stone at a time. The analysis is repeated before each stone because
      // the marks describe the position before the last move.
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
// Argument 0 measures plain rolls, 1 doubles.
BENCHMARK(AnalyseMidGame)->Arg(0)->Arg(1)->ArgName("doubles")->Unit(benchmark::kMicrosecond);

// One stone move of the computer at a skill, phase choice included, on mid-game positions.
void ChooseMoveMidGame(benchmark::State &state) {
  std::vector<BackPosition> positions = MidGamePositions(64, false);
  const int skill = static_cast<int>(state.range(0));
  Random random(7);
  std::size_t i = 0;
  for (auto _ : state) {
    const BackPosition &p = positions[i++ % positions.size()];
    BoardMarks marks;
    TurnFlags flags;
    AnalysePosition(p, marks, flags);
    // A fresh state for each choice keeps one position's phase from carrying over to the next.
    StrategyState s;
    ChoosePhase(p, marks, flags, {9, 9}, s);
    ComputerPlayer player(p, marks, flags.isRace, s, skill, random);
    benchmark::DoNotOptimize(player.ChooseMove());
  }
}
BENCHMARK(ChooseMoveMidGame)->Arg(1)->Arg(2)->Arg(3)->ArgName("skill")->Unit(benchmark::kMicrosecond);

// Whole games of the computer against itself, cube on.
void HeadlessGames(benchmark::State &state) {
  const int skill = static_cast<int>(state.range(0));
  // Each iteration plays a different game, yet the series of seeds 1, 2, 3 and so on repeats from
  // run to run.
  uint32_t seed = 1;
  for (auto _ : state) {
    Random random(seed++);
    BackgammonSettings options;
    options.useCube = true;
    BackgammonMatch match;
    match.NewGame(options, false, false);
    auto die = [&] { return static_cast<int>(random.Next(6)) + 1; };
    // A step is one roll, one stone move or one pass, not a whole turn; the cap ends a game that
    // nobody wins.
    for (int step = 0; step < 5000 && !match.GameWon(); ++step) {
      if (match.OpeningPending()) {
        match.OpeningRoll(die(), die());
      } else if (match.AwaitingRoll()) {
        // The comma runs the double with the opponent's answer first and then tests whether that
        // ended the game; if not, the same step goes on to the roll.
        if (match.ComputerOffersDouble(skill, random) && (match.Double(match.ComputerTakesDouble()), match.GameWon()))
          break;
        match.Roll(die(), die());
      } else if (auto move = match.ChooseComputerMove(skill, random)) {
        match.Move(move->from, move->to);
      } else {
        match.PassTurn();
      }
    }
    benchmark::DoNotOptimize(match.Points());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HeadlessGames)->Arg(1)->Arg(3)->ArgName("skill")->Unit(benchmark::kMillisecond);

} // namespace
