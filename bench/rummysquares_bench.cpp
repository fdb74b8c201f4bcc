// The Rummy Squares computer player on crowded boards with 30 to 40 tiles in hand: time
// per play at each skill, the mean and the worst (the worst in processor time, since the wall
// clock's worst on a loaded machine is a preemption), against the 16.7 ms tick.
#include "rummysquares/rules/RumAI.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace {
bool NobodyHuman(int) { return false; }
int FourSeats() { return 4; }

// Positions of computer-only games (skill 1 draws often, so hands grow) where the seat to
// play holds 30 to 40 tiles and the board is crowded.
std::vector<RumStateRecord> Positions() {
  RumHost::Hooks hooks;
  hooks.isHuman = NobodyHuman;
  hooks.numPlayers = FourSeats;
  RumHost::Set(hooks);
  std::vector<RumStateRecord> found;
  RumState state;
  state.Setup();
  RumAI ai(state);
  for (uint32_t seed = 1; found.size() < 12 && seed < 400; ++seed) {
    RumHost::SeedRandom(seed);
    state.Init();
    RumState::SetSkillSetting(1);
    state.Deal();
    for (int turn = 0; turn < 400 && !state.IsGameOver(); ++turn) {
      const int seat = state.GetCurrentSeat();
      const int held = state.CountTiles(seat);
      if (held >= 30 && held <= 40 && state.GetBoard().CountTiles() >= 40) {
        state.StoreBoard();
        RumStateRecord r = state.record;
        std::memcpy(r.board, state.saved.board, sizeof r.board);
        found.push_back(r);
        break;
      }
      if (ai.Play())
        state.BuildMoveList(seat, ai.GetBoard(), 0, 0);
      else
        state.DealTiles(seat, 1);
      state.NextTurn();
    }
  }
  return found;
}
} // namespace

static void BM_RumAIPlay(benchmark::State &bench) {
  const int skill = static_cast<int>(bench.range(0));
  const std::vector<RumStateRecord> positions = Positions();
  RumState state;
  state.Setup();
  RumAI ai(state);
  double worst = 0, worstCpu = 0, total = 0;
  int64_t plays = 0;
  size_t next = 0;
  for (auto _ : bench) {
    if (positions.empty())
      break;
    state.record = positions[next++ % positions.size()];
    state.LoadBoard();
    RumState::SetSkillSetting(skill);
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ai.Play());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    worstCpu = std::max(worstCpu, 1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    worst = std::max(worst, ms);
    total += ms;
    ++plays;
  }
  bench.counters["positions"] = static_cast<double>(positions.size());
  bench.counters["worst_ms"] = worst;
  bench.counters["worst_cpu_ms"] = worstCpu;
  bench.counters["mean_ms"] = plays ? total / plays : 0;
  bench.counters["tick_share_worst"] = worst / 16.7;
  RumHost::Reset();
}
BENCHMARK(BM_RumAIPlay)->Arg(1)->Arg(2)->Arg(3);
