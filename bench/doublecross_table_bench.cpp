// Whole frames of the Double Cross table in Gamehall headless with the data set: a coloured
// bomb's blast running across the board (some thirty views with alpha over the tiles), and an
// idle table waiting for the person, whose ticks should queue no dirty rectangle at all.
#include "bench/gamehall_table.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "shell/GameSettings.h"

#include <benchmark/benchmark.h>

namespace {
// Two seats, the person to move, no clock.
bool OpenTable(GamehallSandbox &program) {
  Shell &shell = StartSignedIn(program);
  if (uint8_t *block = shell.GetMainPlayerGameSettings(DblCrossRoom::kGameId)) {
    DblCrossSettings s;
    s.Read(block);
    s.timeLimit = 0;
    s.Write(block);
  }
  shell.StartGame(DblCrossRoom::kGameId, -1);
  program.RunFrames(10);
  EmptySeatsFrom(shell, 2);
  if (!gDblCrossRoom)
    return false;
  gDblCrossRoom->NewGame(true);
  gDblCrossRoom->ButtonPressed(DblCrossRoom::kStartButton);
  for (int frame = 0; frame < 1200 && !gDblCrossRoom->AcceptsTileInput(); ++frame) // the deal plays out
    program.RunFrames(1);
  return gDblCrossRoom->AcceptsTileInput();
}

DblCrossPlayReport BlastReport() {
  DblCrossStep st;
  st.kind = DCS_COLOR_BOMB;
  st.value8 = 1; // not defused: the blast runs
  DblCrossReport stream;
  stream.AddStep(st);
  stream.End();
  DblCrossPlayReport r;
  r.length = uint16_t(stream.GetLength());
  r.steps.assign(stream.Bytes(), stream.Bytes() + stream.GetLength());
  return r;
}

// Frames of the blast's middle beats, where most views are on the board; a new blast starts
// whenever the last one ends.
void BM_BlastFrame(benchmark::State &state) {
  GamehallSandbox program;
  if (!OpenTable(program)) {
    state.SkipWithError("the table did not open");
    return;
  }
  DblCrossDisplay *display = gDblCrossRoom->GetDisplay();
  DblCrossRoomScript *script = gDblCrossRoom->GetRoomScript();
  const DblCrossPlayReport report = BlastReport();
  int64_t views = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (script->BlastViewCount() < 20) {
      if (!gDblCrossRoom->IsReportShowing())
        display->OnPlayReport(report);
      program.RunFrames(1);
    }
    views += script->BlastViewCount();
    state.ResumeTiming();
    program.RunFrames(1);
  }
  state.counters["blast views"] = benchmark::Counter(double(views) / double(state.iterations()));
}
BENCHMARK(BM_BlastFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleTick(benchmark::State &state) {
  GamehallSandbox program;
  if (!OpenTable(program)) {
    state.SkipWithError("the table did not open");
    return;
  }
  MeasureIdleTicks(state, program);
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);
} // namespace
