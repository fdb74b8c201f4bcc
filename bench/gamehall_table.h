// Pieces the Gamehall table benchmarks share: the program started with the person signed
// in, seats emptied of the players the table brought, and the count of dirty rectangles a
// settled table queues per tick.
#pragma once
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"

#include <benchmark/benchmark.h>

// Gamehall past its start, the person "Me" signed in on seat 0 with speech off.
inline Shell &StartSignedIn(GamehallSandbox &program) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.SignInMainPlayer("Me");
  Shell &shell = *program.shell();
  shell.GetMainPlayer()->GetSettings()->speechOn = 0;
  return shell;
}

// Seats first..3 left empty.
inline void EmptySeatsFrom(Shell &shell, int first) {
  for (int seat = first; seat < 4; ++seat)
    if (Player *p = shell.GetSeatPlayer(seat); p && !shell.IsPlayerEmpty(seat))
      p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
}

// Five frames to settle, then one frame a tick, counting the dirty rectangles the window
// holds after each.
inline void MeasureIdleTicks(benchmark::State &state, GamehallSandbox &program) {
  program.RunFrames(5);
  VWindow *window = gApplication->GetWindow();
  int64_t dirty = 0;
  for (auto _ : state) {
    program.RunFrames(1);
    dirty += window->GetDirtyRectCount();
  }
  state.counters["dirty/tick"] = benchmark::Counter(double(dirty) / double(state.iterations()));
}
