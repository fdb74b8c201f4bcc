// The Zadi Vuvez computer's word search (one full turn, all in one tick) per score card over
// 10,000 seeded rolls on the data set's lists: mean and worst against the 16.7 ms tick.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "words/zadivuvez/WYachtAI.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/ZadiVuvezHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace {
class BenchHost : public ZadiVuvezHost {
public:
  BenchHost() { WYachtSettings().Write(block); }
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return nullptr; }
  uint8_t *SeatSettings(int) override { return nullptr; }
  uint32_t SearchSeed() override { return seed++; }
  Random random{11};
  // The dictionary's load reseeds its generator from the clock: its own keeps the computer's
  // seeded draws the same in every run.
  Random dictionaryRandom{1};
  WordDictionary dictionary{&dictionaryRandom};
  uint8_t block[WYACHT_SETTINGS_SIZE] = {};
  uint32_t seed = 1;
};

void BuildWords(benchmark::State &state) {
  static const bool set = SetCurrentDirectoryA(
      compat::WindowsPath(std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data").c_str());
  (void)set;
  BenchHost host;
  WYachtClient client(&host);
  WYachtStartRecord record;
  record.numPlayers = 1;
  record.isHuman[0] = 0;
  record.scoreCard[0] = static_cast<uint16_t>(state.range(0));
  client.StartGame(true, &record);
  client.Doit();
  wytsrv::Server *server = client.GetServer();
  WYachtAI *ai = server->GetComputer();
  Random rolls(2025);
  double sum = 0, worst = 0, worstCpu = 0;
  int64_t searches = 0;
  for (auto _ : state) {
    for (int n = 0; n < 10000; ++n) {
      for (uint8_t &face : server->GetState()->dieFace)
        face = static_cast<uint8_t>(rolls.Next(6));
      ai->EndTurn();
      ai->Doit(); // the letters
      const auto start = std::chrono::steady_clock::now();
      const std::clock_t cpuStart = std::clock();
      ai->BuildWords();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      sum += ms;
      worst = std::max(worst, ms);
      worstCpu = std::max(worstCpu, 1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
      ++searches;
      while (client.PopMessage()) {
      }
    }
  }
  state.counters["mean_ms"] = sum / static_cast<double>(searches);
  state.counters["worst_ms"] = worst;
  // The worst in processor time: on a loaded machine the wall clock's worst is a preemption.
  state.counters["worst_cpu_ms"] = worstCpu;
  state.counters["tick_ms"] = 1000.0 / 60.0;
}
BENCHMARK(BuildWords)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
