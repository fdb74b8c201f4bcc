// The Master Match computer's guess at 5 pegs, 8 colours, 14 rows, skill 3, after a few
// handed-in guesses (the search is exhaustive in the worst case).
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"

#include <benchmark/benchmark.h>

#include <cstring>

static void BM_MasterExpertGuess(benchmark::State &bench) {
  MasterHost::SeedRandom(3);
  MasterState::SetBoardCount(1);
  MasterState::SetPegCount(5);
  MasterState::SetColorCount(8);
  MasterState::SetRowCount(14);
  MasterState::SetNoDuplicates(false);
  MasterState state;
  state.Reset();
  const int8_t code[5] = {1, 6, 3, 3, 7};
  std::memcpy(state.Data().boards[1].code, code, 5);
  state.Data().boards[1].codeSet = 1;
  MasterAI ai;
  const int rows = static_cast<int>(bench.range(0));
  for (int r = 0; r < rows; ++r) {
    int8_t guess[5];
    ai.MakeGuess(state, 1, 3, guess);
    std::memcpy(state.Data().boards[1].guess[r], guess, 5);
    state.SetRowHandedIn(1, r);
  }
  for (auto _ : bench) {
    int8_t guess[5];
    ai.MakeGuess(state, 1, 3, guess);
    benchmark::DoNotOptimize(guess[0]);
  }
}
BENCHMARK(BM_MasterExpertGuess)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
