// Whole ticks of the Zadi Vuvez table in Gamehall headless with the data set: the shaking
// cup before the roll, the running clock of the word time, and a paused table, whose idle
// ticks should queue no dirty rectangle at all.
#include "bench/gamehall_table.h"
#include "words/WYachtCup.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/WYachtTimer.h"

#include <benchmark/benchmark.h>

namespace {
// The table with the person alone, the first roll still to come.
bool OpenTable(GamehallSandbox &program) {
  Shell &shell = StartSignedIn(program);
  shell.StartGame(WYachtRoom::kGameId, -1);
  program.RunFrames(10);
  EmptySeatsFrom(shell, 1);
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
  MeasureIdleTicks(state, program);
}
BENCHMARK(BM_PausedTick)->Unit(benchmark::kMicrosecond);
} // namespace

