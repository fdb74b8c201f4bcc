// One tick of each Gamehall table that has no table benchmark of its own, in the headless
// program with the data set: the person signed in on seat 0, the table started as the main
// screen starts it (the seats it brings), settled, then timed a frame at a time. The games
// with busier benchmarks of their own (Double Cross, Zadi Vuvez, the two Mahjong tables)
// are not repeated here.
#include "bench/gamehall_table.h"

#include <benchmark/benchmark.h>

#include <string>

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

void TableTick(benchmark::State &state, int gameId) {
  GamehallSandbox program;
  Shell &shell = StartSignedIn(program);
  shell.StartGame(gameId, -1);
  program.RunFrames(10);
  if (shell.GetCurrentRoomNum() != gameId) {
    state.SkipWithError("the table did not open");
    return;
  }
  // Past the table's opening (dealing, the first computer moves' animations).
  program.RunFrames(120);
  for (auto _ : state)
    program.RunFrames(1);
  state.counters["room"] = shell.GetCurrentRoomNum();
}

const bool kRegistered = [] {
  for (const Table &t : kTables)
    benchmark::RegisterBenchmark((std::string("BM_TableTick/") + t.name).c_str(), TableTick, t.gameId)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();
} // namespace
