// The Pachisi computer player's choice (rating, sorting, the threat and blockade counts) on a
// crowded four-seat position, against the tick (16.7 ms).
#include "pachisi/rules/PachisiTable.h"

#include <benchmark/benchmark.h>

namespace {
struct BenchHost : PachisiHost {
  uint8_t block[20] = {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  uint8_t *Settings() override { return block; }
  bool IsSeatOccupied(int) override { return true; }
  bool IsHuman(int) override { return false; }
  int CountSeated() override { return 4; }
  int PickRandomComputerSeat() override { return 1; }
  const char *PlayerName(int) override { return ""; }
  int Random(int n) override { return n > 0 ? 1 % n : 0; }
  void Assert(const char *, int) override {}
  void SetNextState(int) override {}
  void Wake(int) override {}
  void QueueState(int, int) override {}
  int GetSpeed(int) override { return 0; }
  void PlaySound(int, bool) override {}
  void Glide(PachisiPiece *) override {}
  void PlayHomeAnimation(int) override {}
  void Comment(int, const char *, const char *, double, double) override {}
  void RecordGame(int, bool) override {}
  void ShowScoreDialog() override {}
  void StartWinAnimation(int) override {}
};

void ChooseMoveOnACrowdedBoard(benchmark::State &state) {
  BenchHost host;
  PachisiTable table(host);
  table.Init();
  table.SetFreshGame(false);
  // Every seat has three pieces out on the track, close to one another.
  const int squares[4][3] = {{6, 10, 14}, {57, 60, 64}, {40, 43, 47}, {23, 26, 30}};
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 3; ++k)
      table.Player(s)->pieces[k].square = int16_t(squares[s][k]);
  table.SetCurrentPlayer(0);
  PachisiPlayer *mover = table.Player(0);
  for (auto _ : state) {
    table.SetDiceForTest(5, 3);
    table.FindLegalMoves(mover);
    table.ChooseMove(mover, true);
    benchmark::DoNotOptimize(mover->legalMoves[0].rating);
  }
}
BENCHMARK(ChooseMoveOnACrowdedBoard);
} // namespace
