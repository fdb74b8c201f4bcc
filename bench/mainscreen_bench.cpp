// One whole tick of Gamehall's main screen as shipped, signed in: the room, its fades and
// figure, the planes' flush and the present. Ticks per second this machine could run.
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "shell/MainScreenRoom.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/Room.h"

#include <benchmark/benchmark.h>

namespace {
void BM_MainScreenTick(benchmark::State &state) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("FullScreen", "0");
  program.Start();
  program.SignInMainPlayer("Me");
  program.RunFrames(2);
  if (gLoginDialog)
    gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(60);
  if (!gMainScreenRoom || program.shell()->GetCurrentRoomNum() != 1000) {
    state.SkipWithError("the main screen did not open");
    return;
  }
  for (auto _ : state)
    program.RunFrames(1);
  state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(BM_MainScreenTick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
