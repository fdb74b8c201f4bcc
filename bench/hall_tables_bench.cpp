// One tick of each Gamehall table that has no table benchmark of its own, in the headless
// program with the data set: the person signed in on seat 0, the table started as the main
// screen starts it (the seats it brings), settled, then timed a frame at a time; and the
// same table busy, every seat played by the computer, so that moves go on being animated.
// The games with busier benchmarks of their own (Double Cross, Zadi Vuvez, the two Mahjong
// tables) are not repeated here.
#include "bench/gamehall_table.h"
#include "platform/globals.h"
#include "shell/Room.h"
#include "voklib/vokroom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {
struct Table {
  int gameId; // the registry's number (Board/boardshell.cpp)
  const char *name;
};

constexpr Table kTables[] = {
    {1, "backgammon"}, {2, "battleships"},    {3, "bumper"},     {4, "checkers"},   {5, "chess"},
    {6, "chinese"},    {7, "dominoes"},       {11, "mancala"},   {12, "master"},    {13, "pachisi"},
    {14, "reversi"},   {15, "rummysquares"},  {16, "veriru"},    {18, "yacht"},
};

double Median(std::vector<double> &values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

bool OpenTable(benchmark::State &state, GamehallSandbox &program, Shell &shell, int gameId) {
  shell.StartGame(gameId, -1);
  program.RunFrames(10);
  if (shell.GetCurrentRoomNum() != gameId) {
    state.SkipWithError("the table did not open");
    return false;
  }
  return true;
}

void TableTick(benchmark::State &state, int gameId) {
  GamehallSandbox program;
  Shell &shell = StartSignedIn(program);
  if (!OpenTable(state, program, shell, gameId))
    return;
  // Past the table's opening (dealing, the first computer moves' animations).
  program.RunFrames(120);
  for (auto _ : state)
    program.RunFrames(1);
  state.counters["room"] = shell.GetCurrentRoomNum();
}

// Seat 0 played by the computer as well, so the table plays on by itself: each frame that
// redraws something (a move being animated, a computer's move chosen) is timed; the figure
// is their median, so a frame that also chose a move (in its own row) counts as one frame.
void BusyTableTick(benchmark::State &state, int gameId) {
  GamehallSandbox program;
  Shell &shell = StartSignedIn(program);
  if (!OpenTable(state, program, shell, gameId))
    return;
  // Every seat the computer's, as while the demonstration runs, and a new game to play.
  shell.GetSeatPlayer(0)->GetSettings()->kind = kComputerPlayer;
  shell.SetDemoRunning(true);
  static_cast<Room *>(gCurrentRoom)->NewGame(true);
  program.RunFrames(10);
  std::vector<double> busy, busyCpu; // microseconds: wall clock, processor time
  for (auto _ : state) {
    gPixelsRedrawn = 0;
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    program.RunFrames(1);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (gPixelsRedrawn > 0) {
      busy.push_back(us);
      busyCpu.push_back(1e6 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }
  }
  if (busy.empty()) {
    state.SkipWithError("nothing moved");
    return;
  }
  state.counters["busy_median_us"] = Median(busy);
  state.counters["busy_cpu_median_us"] = Median(busyCpu);
  state.counters["busy_share"] = double(busy.size()) / double(state.iterations());
  state.counters["room"] = shell.GetCurrentRoomNum();
}

const bool kRegistered = [] {
  for (const Table &t : kTables) {
    benchmark::RegisterBenchmark((std::string("BM_TableTick/") + t.name).c_str(), TableTick, t.gameId)
        ->Unit(benchmark::kMicrosecond);
    // Ten seconds of play on the program's clock.
    benchmark::RegisterBenchmark((std::string("BM_BusyTableTick/") + t.name).c_str(), BusyTableTick, t.gameId)
        ->Iterations(600)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();
} // namespace
