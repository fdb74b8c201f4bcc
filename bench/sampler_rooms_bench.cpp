// One tick of the Hearts table and of a Video Poker machine in the headless Gamesampler with
// the data set, entered as the person would (Ann signed in), settled, then timed a frame at a
// time. Anagrams and Ravuro Zuziv have frame benchmarks of their own.
#include "Demo/DemoShell.h"
#include "Demo/casinofloor/SlotsNavigationRoom.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "tests/Demo/sampler_sandbox.h"
#include "voklib/vokradiobuttongroup.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kMainScreen = 1000;

bool SignIn(SamplerSandbox &program) {
  program.Start();
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  if (!me.SetFileName("user0.log") || !me.Write())
    return false;
  program.RunUntilRoom(kMainScreen);
  return program.shell()->GetCurrentRoomNum() == kMainScreen;
}

void TimeTicks(benchmark::State &state, SamplerSandbox &program) {
  program.RunFrames(120);
  for (auto _ : state)
    program.RunFrames(1);
}

// The table as entered, the getting-started box closed, settled.
void BM_HeartsTick(benchmark::State &state) {
  SamplerSandbox program;
  if (!SignIn(program)) {
    state.SkipWithError("not signed in");
    return;
  }
  gCurrentRoom->ButtonPressed(DemoShell::kHearts);
  program.RunUntilRoom(DemoShell::kHearts, 60);
  if (!heartsRoom) {
    state.SkipWithError("no Hearts room");
    return;
  }
  if (gGettingStartedDialog)
    heartsRoom->CloseGettingStarted();
  TimeTicks(state, program);
}
BENCHMARK(BM_HeartsTick)->Unit(benchmark::kMicrosecond);

// The first machine at its first denomination, as entered, settled.
void BM_VideoPokerTick(benchmark::State &state) {
  SamplerSandbox program;
  if (!SignIn(program)) {
    state.SkipWithError("not signed in");
    return;
  }
  program.shell()->GoToRoom(DemoShell::kVideoPoker);
  program.RunUntilRoom(DemoShell::kCasinoFloor, 60);
  if (!gSlotsNavigationRoom) {
    state.SkipWithError("no casino floor");
    return;
  }
  gSlotsNavigationRoom->ButtonPressed(SlotsNavigationRoom::kFirstMachine);
  gSlotsNavigationRoom->GetMachines()->SelectIndex(0);
  gSlotsNavigationRoom->GetDenominations()->SelectIndex(0);
  gSlotsNavigationRoom->ButtonPressed(SlotsNavigationRoom::kPlayButton);
  program.RunUntilRoom(DemoShell::kVideoPoker, 60);
  if (!gVideoPokerState) {
    state.SkipWithError("no machine");
    return;
  }
  TimeTicks(state, program);
}
BENCHMARK(BM_VideoPokerTick)->Unit(benchmark::kMicrosecond);
} // namespace
