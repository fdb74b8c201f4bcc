// The computer's heaviest choices against the 16.7 ms tick: the expert's split 8 on a crowded
// four-player board (it applies every first part and rates the others for each), and the
// legality test of an 8, which applies the move and looks for a second part.
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"

#include <benchmark/benchmark.h>

namespace {
class FourComputers : public BumperHost {
public:
  uint8_t block[kBumperSettingsSize] = {};
  FourComputers() { WriteBumperDefaults(block); }
  uint8_t *Settings() override { return block; }
  int SeatKind(int) override { return bumper::kComputerSeat; }
};

// Every player's four cars spread round the track, red to draw an 8.
void Crowd(BumperState &state) {
  state.Init();
  const int spaces[4][4] = {{3, 19, 33, 50}, {6, 21, 36, 52}, {9, 24, 39, 55}, {13, 28, 43, 58}};
  for (int p = 0; p < 4; ++p)
    for (int k = 0; k < 4; ++k)
      state.live.players[p].pieceSpace[k] = spaces[p][k];
  state.live.currentPlayer = 0;
  state.live.currentCard = 8;
}

void ExpertSplitEight(benchmark::State &run) {
  FourComputers host;
  BumperHost::Set(&host);
  BumperState state;
  Crowd(state);
  BumperAI ai(state);
  for (auto _ : run) {
    int from, to;
    bool bump;
    ai.ChooseMove(0, 3, &from, &to, &bump);
    benchmark::DoNotOptimize(from + to);
  }
  BumperHost::Set(nullptr);
}
BENCHMARK(ExpertSplitEight)->Unit(benchmark::kMicrosecond);

void LegalityOfAnEight(benchmark::State &run) {
  FourComputers host;
  BumperHost::Set(&host);
  BumperState state;
  Crowd(state);
  for (auto _ : run)
    benchmark::DoNotOptimize(state.IsLegalMove(0, 19, 22));
  BumperHost::Set(nullptr);
}
BENCHMARK(LegalityOfAnEight)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
