// Ravuro Zuziv: the flight precalculation over all 71 aims on a full and a sparse board
// (the worst step count is reported), one tick of a board with many fading pieces, and a
// tick of a two-board race with both shots in flight.
#include "Demo/ravuro/rules/PRBoard.h"
#include "common/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
struct BenchHost : PRHost {
  Random random{7};
  int RandomNumber(int n) override { return n <= 0 ? 0 : int(random.Next(uint32_t(n))); }
  void Assert(const char *, const char *, int) override {}
};

void Fill(PRBoard &b, int rows, int percent, Random &r) {
  for (int row = 0; row < rows; row++)
    for (int c = 0; c < 8; c++)
      if (int(r.Next(100)) < percent)
        b.PlaceNew(row, c, int(r.Next(8)), false);
}

void PreCalcAllAims(benchmark::State &state) {
  BenchHost host;
  PRBoard board(&host, "");
  board.Init(160, -3, 0, true);
  Random r(11);
  Fill(board, int(state.range(0)), int(state.range(1)), r);
  int worst = 0;
  for (auto _ : state) {
    for (int aim = 0; aim < 71; aim++) {
      PRPiece piece(0, 0);
      piece.x = board.GetX() + 129, piece.y = board.GetY() + 366;
      int tx, ty;
      board.shooter.cel = aim;
      board.shooter.GetAimPoint(tx, ty);
      PRMoveTo flight(tx, ty, board.playLeft, board.playTop, board.playRight, board.playBottom);
      flight.Init(&piece, &board, 10, 2);
      worst = std::max(worst, flight.steps);
      benchmark::DoNotOptimize(flight.preCalcGrid);
    }
  }
  state.counters["worst_steps"] = worst;
}
// Ten full rows; then three rows, a third of the cells taken.
BENCHMARK(PreCalcAllAims)->Args({10, 100})->Args({3, 33})->Unit(benchmark::kMicrosecond);

void TickWithFadingPieces(benchmark::State &state) {
  BenchHost host;
  PRBoard board(&host, "");
  board.Init(-2, -3, 0, false);
  board.Start();
  Random r(5);
  Fill(board, 3, 100, r);
  for (auto _ : state) {
    state.PauseTiming();
    board.incoming = 40;
    while (!board.effects.empty())
      board.effects.pop_back();
    for (int row = 3; row <= 10; row++)
      for (int c = 0; c < 8; c++)
        board.GetGrid(row, c)->RemovePiece();
    board.Doit(); // drops the pieces in, each with its sparkle
    state.ResumeTiming();
    for (int i = 0; i < 20; i++)
      board.Doit();
  }
}
BENCHMARK(TickWithFadingPieces)->Unit(benchmark::kMicrosecond);

struct RaceHost : BenchHost {
  PRBoard *boards[2] = {};
  PRBoard *OtherBoard(PRBoard *b) override { return b == boards[0] ? boards[1] : boards[0]; }
};

void TwoBoardTickWithBothShotsInFlight(benchmark::State &state) {
  RaceHost host;
  PRBoard a(&host, ""), b(&host, "");
  host.boards[0] = &a, host.boards[1] = &b;
  a.Init(-2, -3, 0, false);
  b.Init(321, -3, 1, false);
  a.NewGame();
  a.NewBoard(false);
  b.CopyBoard(a);
  a.Start(), b.Start();
  int aim = 20;
  for (auto _ : state) {
    for (PRBoard *board : {&a, &b})
      if (!board->busy && board->currentPiece) {
        board->shooter.cel = aim;
        int tx, ty;
        board->shooter.GetAimPoint(tx, ty);
        board->Shoot(tx, ty, aim < 35);
      }
    a.Doit();
    b.Doit();
    if (a.BottomRowOccupied() || b.BottomRowOccupied() || a.pieceTotal > 70) {
      state.PauseTiming();
      a.Reset(), b.Reset();
      a.NewBoard(false);
      b.CopyBoard(a);
      a.Start(), b.Start();
      aim = 20 + (aim + 7) % 30;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(TwoBoardTickWithBothShotsInFlight)->Unit(benchmark::kMicrosecond);
} // namespace
