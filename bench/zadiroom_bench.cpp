// Whole ticks of the Zadi Vuvez table in Gamehall headless with the data set: the shaking
// cup before the roll, the running clock of the word time, and a paused table, whose idle
// ticks should queue no dirty rectangle at all.
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "words/WYachtCup.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/WYachtTimer.h"

#include <benchmark/benchmark.h>

namespace {
// The table with the person alone, the first roll still to come.
bool OpenTable(GamehallSandbox &program) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.SignInMainPlayer("Me");
  Shell &shell = *program.shell();
  shell.GetMainPlayer()->GetSettings()->speechOn = 0;
  shell.StartGame(WYachtRoom::kGameId, -1);
  program.RunFrames(10);
  for (int seat = 1; seat < 4; ++seat)
    if (Player *p = shell.GetSeatPlayer(seat); p && !shell.IsPlayerEmpty(seat))
      p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
  if (!wYachtRoom)
    return false;
  wYachtRoom->Resume(false, 0);
  for (int i = 0; i < 600 && !(wYachtRoom->m_display && wYachtRoom->m_display->m_cup->active); ++i)
    program.RunFrames(1);
  return wYachtRoom->m_display && wYachtRoom->m_display->m_cup->active;
}

bool StartWordTime(GamehallSandbox &program) {
  WYachtDisplay *d = wYachtRoom->m_display;
  wYachtRoom->HandleMenuCommand(3308002, 3308001);
  for (int i = 0; i < 600 && !(d->m_phase == WYDISP_WORDS && d->m_timer->IsRunning()); ++i)
    program.RunFrames(1);
  return d->m_phase == WYDISP_WORDS;
}

void BM_CupTick(benchmark::State &state) {
  GamehallSandbox program;
  if (!OpenTable(program)) {
    state.SkipWithError("the table did not open");
    return;
  }
  for (auto _ : state)
    program.RunFrames(1);
}
BENCHMARK(BM_CupTick)->Unit(benchmark::kMicrosecond);

void BM_ClockTick(benchmark::State &state) {
  GamehallSandbox program;
  if (!OpenTable(program) || !StartWordTime(program)) {
    state.SkipWithError("no word time");
    return;
  }
  WYachtTimer *timer = wYachtRoom->m_display->m_timer;
  for (auto _ : state) {
    if (timer->GetTicks() < 120)
      timer->AdjustTicks(7000);
    program.RunFrames(1);
  }
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);

void BM_PausedTick(benchmark::State &state) {
  GamehallSandbox program;
  if (!OpenTable(program) || !StartWordTime(program)) {
    state.SkipWithError("no word time");
    return;
  }
  wYachtRoom->m_display->TogglePause();
  program.RunFrames(5);
  VWindow *window = gApplication->GetWindow();
  int64_t dirty = 0;
  for (auto _ : state) {
    program.RunFrames(1);
    dirty += window->GetDirtyRectCount();
  }
  state.counters["dirty/tick"] = benchmark::Counter(double(dirty) / double(state.iterations()));
}
BENCHMARK(BM_PausedTick)->Unit(benchmark::kMicrosecond);
} // namespace

