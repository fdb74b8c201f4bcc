// Double Cross on the data set's lists: a computer turn per skill on a board from a seeded
// game (wall time of the turn, slices, and the longest single step against the 16.7 ms
// tick), and a coloured bomb and a cascade on a full board.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossEngine.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

class BenchHost : public DblCrossHost {
public:
  explicit BenchHost(int skill) {
    DblCrossSettings s;
    s.skill = static_cast<uint8_t>(skill);
    s.Write(block);
  }
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return block; }
  uint8_t *SeatSettings(int) override { return nullptr; }
  // Ticks from the wall clock, as the room's timer gives them.
  uint32_t Ticks() override {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() *
                                 60 / 1000);
  }
  uint32_t Seed() override { return seed++; }
  Random random{11};
  WordDictionary dictionary{&random};
  uint8_t block[DBLCROSS_SETTINGS_SIZE] = {};
  uint32_t seed = 1;
  Clock::time_point start = Clock::now();
};

void InData() {
  static const bool set = SetCurrentDirectoryA(
      compat::WindowsPath(std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data").c_str());
  (void)set;
}

DblCrossPlayerBlock Computers(int seats) {
  DblCrossPlayerBlock b;
  b.numPlayers = static_cast<int16_t>(seats);
  for (int p = 0; p < 4; ++p)
    b.playerKind[p] = p < seats ? 0 : 0xFF;
  return b;
}

// Plays computer turns to their end; gives the wall time and the longest step of each.
void ComputerTurn(benchmark::State &state) {
  InData();
  BenchHost host(static_cast<int>(state.range(0)));
  DblCrossClient client(&host);
  DblCrossPlayerBlock block = Computers(2);
  double total = 0, worstStep = 0, worstStepCpu = 0;
  int turns = 0;
  for (auto _ : state) {
    client.StartGame(true, &block);
    client.Doit(-1);
    for (int t = 0; t < 12; ++t) {
      client.FlushMessages();
      client.SetComputerTurn(true);
      const auto turnStart = Clock::now();
      DblCrossServer *server = client.GetServer();
      for (int guard = 0; guard < 100000 && server->GetServerState() == DSS_COMPUTER; ++guard) {
        const auto stepStart = Clock::now();
        const std::clock_t cpuStart = std::clock();
        client.Doit(-1);
        worstStep = std::max(worstStep, std::chrono::duration<double, std::milli>(Clock::now() - stepStart).count());
        worstStepCpu = std::max(worstStepCpu, 1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
      }
      total += std::chrono::duration<double, std::milli>(Clock::now() - turnStart).count();
      ++turns;
      client.Doit(-1);
      client.Doit(-1);
    }
  }
  state.counters["turn_ms"] = total / std::max(turns, 1);
  state.counters["worst_step_ms"] = worstStep;
  // The longest in processor time: on a loaded machine the wall clock's is a preemption.
  state.counters["worst_step_cpu_ms"] = worstStepCpu;
  state.counters["slices"] = static_cast<double>(client.GetServer()->GetEngine()->Slices()) / std::max(turns, 1);
  state.counters["tick_ms"] = 1000.0 / 60.0;
}
BENCHMARK(ComputerTurn)->Arg(1)->Arg(2)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond);

// A board full of unstable letters of player 1 around a stable cross: a coloured bomb clears
// them all from its corner, each removal checking orphans and words.
void ColourBombFullBoard(benchmark::State &state) {
  InData();
  BenchHost host(2);
  DblCrossClient client(&host);
  DblCrossPlayerBlock block = Computers(2);
  client.StartGame(true, &block);
  client.Doit(-1);
  DblCrossServer *server = client.GetServer();
  for (auto _ : state) {
    state.PauseTiming();
    DblCrossState &s = *server->GetState();
    std::memset(s.stable, 0, sizeof s.stable);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) {
        const bool cross = x == 7 || y == 7;
        s.SetCell(x, y, static_cast<uint8_t>(('A' + (x * 7 + y * 3) % 26 - 'A' + 1) | (cross ? 0x80 | 0x40 : 0x20)));
        s.SetStable(x, y, cross);
      }
    s.SetCell(1, 0, 0); // the corner stands alone: the tile on it is legal
    s.SetCell(0, 1, 0);
    s.SetCell(0, 0, DBL_BOMB_SPACE);
    s.special[0] = {0, 0, static_cast<char>('*' + s.colour[1])};
    s.curPlayer = 0;
    std::memcpy(s.rack[0], "EEEEEE", 6);
    state.ResumeTiming();
    server->PlayTile('E', 0, 0, 0, 0);
    state.PauseTiming();
    client.FlushMessages();
    server->SetComputerTurn(false);
    state.ResumeTiming();
  }
}
BENCHMARK(ColourBombFullBoard)->Unit(benchmark::kMillisecond);

// The same board with one stable letter in a corner holding a long chain: a vertical bomb
// through the chain's root cascades through every cut-off letter.
void CascadeFullBoard(benchmark::State &state) {
  InData();
  BenchHost host(2);
  DblCrossClient client(&host);
  DblCrossPlayerBlock block = Computers(2);
  client.StartGame(true, &block);
  client.Doit(-1);
  DblCrossServer *server = client.GetServer();
  for (auto _ : state) {
    state.PauseTiming();
    DblCrossState &s = *server->GetState();
    std::memset(s.stable, 0, sizeof s.stable);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x)
        s.SetCell(x, y, static_cast<uint8_t>(((x * 5 + y * 11) % 26 + 1) | 0x20));
    s.SetStable(0, 0, true);
    s.curPlayer = 0;
    s.bombRack[0][0] = 'N';
    state.ResumeTiming();
    server->PlayBomb(30047, 1, 0, 0, 0);
    state.PauseTiming();
    client.FlushMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(CascadeFullBoard)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
