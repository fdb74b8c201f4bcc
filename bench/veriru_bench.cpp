// The Veriru computer player on a mid-game board with the data set's word lists: one
// Think call of the word search, and a whole decision, at each level.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "words/rules/VeriruAI.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruHost.h"
#include "words/rules/VeriruState.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

namespace {
// Seats 0 and 1 are taken, both by computer players. The fixed seed gives every run the same
// random sequence, and random stands before dictionary, which is handed its address.
class BenchHost : public VeriruHost {
public:
  bool IsSeated(int seat) override { return seat < 2; }
  bool IsHuman(int) override { return false; }
  int Random(int n) override { return int(random.Next(uint32_t(n))); }
  uint32_t Ticks() override { return ticks; }
  WordDictionary *Dictionary() override { return &dictionary; }
  void Assert(const char *, const char *, int) override {}
  ::Random random{5};
  WordDictionary dictionary{&random};
  // No clock drives this count: it moves only when Decide raises it.
  uint32_t ticks = 0;
};

struct Table {
  Table() {
    const auto folder = std::filesystem::path(VOK_BINARY_DIR) / "disc" / "Gamehall" / "data";
    SetCurrentDirectoryA(compat::WindowsPath(folder.string()).c_str());
    host.dictionary.Load(7);
    state.Init(120);
    state.NewGame(-1);
    state.currentSeat = 0;
    state.inProgress = 1;
    // A mid-game board: three crossing words of both seats.
    Lay(1, 3, 6, WOD_HORIZONTAL, "STONE");
    Lay(0, 5, 2, WOD_VERTICAL, "PLOTS");
    Lay(1, 7, 6, WOD_VERTICAL, "ORDER");
    std::memcpy(state.rack, "AERTIND", 7);
  }
  // One coordinate moves per letter: a five-letter vertical word from (5, 2) fills (5, 2) to (5,
  // 6).
  void Lay(int seat, int x, int y, int direction, const char *word) {
    for (int i = 0; word[i]; ++i) {
      VeriruSquare s = VeriruState::MakeSquare(x + (direction == WOD_HORIZONTAL ? i : 0),
                                               y + (direction == WOD_VERTICAL ? i : 0));
      state.ClearSquare(s);
      state.SetOwner(s, seat);
      state.SetLetter(s, word[i]);
    }
  }
  // The order matters: state is built on host, game on both, and ai on all three.
  BenchHost host;
  VeriruState state{host};
  VeriruGame game{state, host};
  VeriruAI ai{state, game, host};
};

void Decide(benchmark::State &run, bool oneCall) {
  Table t;
  const int skill = int(run.range(0));
  for (auto _ : run) {
    // Refilled to 7200 ticks in every round, so no round starts with less time than the first.
    t.state.turnTicksLeft = 120 * 60;
    t.ai.StartTurn(true, skill);
    t.ai.Think(); // phase 0
    // StartTurn and all three Think calls lie inside the timed round.
    if (oneCall) {
      t.ai.Think(); // the rated lines; the call below searches the first of them
      t.ai.Think();
      continue;
    }
    // Each pass gives the player one more tick and one more Think, until it returns a step other
    // than kNothing. The limit of 1000 keeps a decision that never comes from hanging the run.
    for (int i = 0; i < 1000; ++i) {
      ++t.host.ticks;
      if (t.ai.Think() != VeriruAI::Step::kNothing)
        break;
    }
  }
}

void BM_VeriruThinkOneCall(benchmark::State &run) { Decide(run, true); }
void BM_VeriruDecision(benchmark::State &run) { Decide(run, false); }
} // namespace

// The arguments 1 to 3 reach Decide as the skill through run.range(0).
BENCHMARK(BM_VeriruThinkOneCall)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VeriruDecision)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
