// The Dominoes Fives player's choice at each skill on hands of a mid-game layout with a
// spinner, and the pick pile's shuffle and spread of 28 bones, against the tick (16.7 ms).
#include "win32/time.h"
#include "dominoes/rules/DominoesTable.h"
#include "common/Random.h"

#include <benchmark/benchmark.h>

namespace {
// Answers the rules without a room: seats 0 and 1 are occupied, both by computers, and sounds,
// comments and dialogs do nothing.
class BenchHost : public DominoesHost {
public:
  // The constructor fills this block with the default settings. The generator's type below needs
  // its leading colons because the member function Random hides the class name here.
  uint8_t block[28] = {};
  ::Random random{3};
  BenchHost() { WriteDominoesDefaults(block); }
  uint8_t *Settings() override { return block; }
  bool IsSeatOccupied(int seat) override { return seat < 2; }
  bool IsHuman(int) override { return false; }
  int PickRandomComputerSeat() override { return 1; }
  const char *PlayerName(int) override { return ""; }
  // A bound of zero or less gives 0 without drawing a number; cast to unsigned, a negative one
  // would become a huge range.
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *, int) override {}
  void SetNextState(int) override {}
  void Wake(int) override {}
  int GetSpeed(int) override { return 0; }
  // The bone lands at once, as there is no animation here to clear the flag later.
  void StartFlight(Bone *bone) override { bone->SetFlying(false); }
  void PlaySound(int) override {}
  void Comment(int, int, int, double, double, bool) override {}
  void ShowScoreDialog() override {}
};

using domai::CodeList;
using domai::GameState;
using domai::MakeCode;

// A spinner 5-5 with arms ending 3 and 6, eight bones in hand, seven in the boneyard.
void MidGame(GameState &state, CodeList &hand, CodeList &layout, CodeList &boneyard) {
  // Entry 0 is the spinner, 1 and 2 are the arms, and -1 marks the unused fourth entry.
  state.pip[0] = 5, state.count[0] = 0;
  state.pip[1] = 3, state.count[1] = 3;
  state.pip[2] = 6, state.count[2] = 6;
  state.pip[3] = state.count[3] = -1;
  state.spinnerCode = MakeCode(5, 5);
  state.spinnerSlot = 0;
  // Spelling out the first pair fixes the element type for the braces after it. The three lists
  // share no bone: 4 + 8 + 7 = 19 of the 28, leaving nine for the other player.
  for (auto [a, b] : {std::pair{5, 5}, {5, 3}, {5, 6}, {6, 2}})
    layout.Add(MakeCode(a, b));
  for (auto [a, b] : {std::pair{3, 1}, {3, 3}, {6, 6}, {5, 0}, {4, 6}, {2, 3}, {0, 0}, {1, 5}})
    hand.Add(MakeCode(a, b));
  for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}, {4, 4}, {4, 5}})
    boneyard.Add(MakeCode(a, b));
}
} // namespace

static void BM_DominoesFivesChoice(benchmark::State &state) {
  BenchHost host;
  DominoesTable table(host);
  GameState s;
  CodeList hand, layout, boneyard;
  MidGame(s, hand, layout, boneyard);
  const int skill = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The outputs start from zero on each pass, while the position is built once before the loop.
    int code = 0, end = 0;
    benchmark::DoNotOptimize(table.AI().SearchMove(skill, s, hand, layout, boneyard, code, end));
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_DominoesFivesChoice)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

static void BM_DominoesShuffleAndSpread(benchmark::State &state) {
  BenchHost host;
  DominoesTable table(host);
  table.Init();
  int64_t second = 1;
  // The clock holds a reference to the local variable, so it has to be reset before this function
  // returns.
  compat::SetCalendarClock([&second] { return second; }); // the shuffle seeds from it
  for (auto _ : state) {
    // Moving the clock on gives each shuffle a new seed; without it every pass would time the same
    // order.
    ++second;
    table.Pile().Shuffle();
    table.Pile().Spread();
    // Index 27 is the last of the 28 bones.
    benchmark::DoNotOptimize(table.Pile().At(27));
  }
  compat::SetCalendarClock({});
}
BENCHMARK(BM_DominoesShuffleAndSpread)->Unit(benchmark::kMicrosecond);
