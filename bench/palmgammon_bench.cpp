// The computer's move choice on mid-game positions; one decision must fit well inside a 50 ms tick.
#include "Palmgammon/rules/gammon_game.h"
#include "Palmgammon/ai/opponent.h"
#include "common/Random.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace gammon;

// Mid-game positions reached by playing random legal moves from the start.
std::vector<Board> MidGamePositions(int count) {
  std::mt19937 rng(99);
  std::vector<Board> out;
  while (int(out.size()) < count) {
    Board b = Board::Starting();
    b.firstTurnMark = 2;
    b.sideToMove = kComputer;
    for (int turn = 0; turn < 30; ++turn) {
      b.dice = {uint8_t(rng() % 6 + 1), uint8_t(rng() % 6 + 1)};
      uint8_t uses = b.dice[0] == b.dice[1] ? 2 : 1;
      b.uses = {uses, uses};
      if (turn >= 10 && b.sideToMove == kComputer && HasContact(b)) {
        out.push_back(b);
        break;
      }
      MoveList list;
      while (GenerateMoves(b, list) > 0) ApplyMove(b, list.moves[rng() % list.count]);
      b.sideToMove = Opponent(int(b.sideToMove));
    }
  }
  return out;
}

// The move list of the roll and one decision of the computer, as one tick runs them.
void ComputerDecision(benchmark::State &state, int skill) {
  auto positions = MidGamePositions(64);
  PreferencesRecord prefs;
  prefs.settings.skill = uint8_t(skill);
  Random random(5);
  std::minstd_rand rand15(11);
  GammonGame game(prefs, random, [&] { return int(rand15() & 0x7FFF); });
  std::size_t i = 0;
  for (auto _ : state) {
    prefs.board = positions[i++ % positions.size()];
    prefs.board.turnState = kMoving;
    game.GenerateMoves();
    ComputerMoveStep(game);
    benchmark::DoNotOptimize(prefs.board);
  }
}

void BM_GenerateMoves(benchmark::State &state) {
  auto positions = MidGamePositions(64);
  std::size_t i = 0;
  MoveList list;
  for (auto _ : state) benchmark::DoNotOptimize(GenerateMoves(positions[i++ % positions.size()], list));
}

// A hard case for the full-play check: every stone on its own point and a double of ones.
void BM_GenerateMovesSpreadDouble(benchmark::State &state) {
  Board b;
  for (int p = 1; p <= 15; ++p) b.entries[p] = {kHuman, 1};
  b.entries[24] = {kComputer, 15};
  b.turnState = kMoving;
  b.sideToMove = kHuman;
  b.firstTurnMark = 2;
  b.dice = {1, 1};
  b.uses = {2, 2};
  MoveList list;
  for (auto _ : state) benchmark::DoNotOptimize(GenerateMoves(b, list));
}

BENCHMARK(BM_GenerateMoves);
BENCHMARK(BM_GenerateMovesSpreadDouble);
BENCHMARK_CAPTURE(ComputerDecision, Beginner, kBeginner);
BENCHMARK_CAPTURE(ComputerDecision, Intermediate, kIntermediate);
BENCHMARK_CAPTURE(ComputerDecision, Expert, kExpert);

} // namespace
