// Chess engine speed: perft from the start position, search nodes per second at the
// playing levels and at fixed depths, the engine's move at each level with the longest gap
// between message pumps, allocations during a search, and the perft rate
// of the outside reference program measured around ours in the same run.
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessFen.h"
#include "chess/ChessHost.h"
#include "chess/ChessPerft.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/Board/chess/CountingNew.h"

namespace {
namespace fs = std::filesystem;

constexpr const char *kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char *kMiddleGame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 1";
constexpr const char *kEnding = "8/5pk1/6p1/8/3R4/6P1/5PK1/r7 w - - 0 1";

void LoadInto(ChessEngine &engine, const char *fen, bool middleGame) {
  ChessFenPosition position;
  std::string error;
  ChessFen::Parse(fen, position, error);
  engine.SetBoard(position.board);
  ChessCore &core = *engine.GetCore();
  core.SetUpPositionForSide(position.side);
  ChessFen::ApplyCastlingAndEp(position);
  core.inOpening = false;
  core.inMiddleGame = middleGame;
  core.inEndGame = !middleGame;
}

void BM_PerftStart5(benchmark::State &state) {
  ChessFenPosition position;
  std::string error;
  ChessFen::Parse(kStartFen, position, error);
  uint64_t nodes = 0;
  for (auto _ : state) {
    ChessFen::Load(position);
    nodes += ChessPerft::Count(CHSWHITE, 5);
  }
  state.SetItemsProcessed(static_cast<int64_t>(nodes));
}
BENCHMARK(BM_PerftStart5)->Unit(benchmark::kMillisecond);

void RunSearch(benchmark::State &state, const char *fen, bool middleGame, int level, int depth) {
  ChessEngine engine;
  engine.Init();
  ChessCore &core = *engine.GetCore();
  uint64_t nodes = 0;
  long allocated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadInto(engine, fen, middleGame);
    core.SetLevel(level);
    if (depth > 0)
      core.SetSearchDepth(depth);
    allocationCount = 0;
    countingAllocations = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(core.search.SearchWhiteMove());
    countingAllocations = false;
    allocated += allocationCount;
    nodes += core.search.nodes;
  }
  state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["allocations_per_search"] = benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}

void BM_SearchLevel(benchmark::State &state) { RunSearch(state, kMiddleGame, true, static_cast<int>(state.range(0)), 0); }
BENCHMARK(BM_SearchLevel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The engine's move as the room asks for it, at each level, and the longest gap between
// two calls of the message pump while it thinks (the window stays responsive below 50 ms),
// in processor time: on a loaded machine the wall clock's longest is a preemption.
std::clock_t lastPump;
double longestGapMs = 0;

void MeasurePump() {
  const std::clock_t now = std::clock();
  longestGapMs = std::max(longestGapMs, 1e3 * double(now - lastPump) / CLOCKS_PER_SEC);
  lastPump = now;
}

void BM_EngineMoveAtLevel(benchmark::State &state) {
  ChessEngine engine;
  engine.Init();
  ChessCore &core = *engine.GetCore();
  ChessHost::SetPump(MeasurePump);
  longestGapMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadInto(engine, kMiddleGame, true);
    core.SetLevel(static_cast<int>(state.range(0)));
    lastPump = std::clock();
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.GetWhiteMove());
    MeasurePump(); // the gap from the last pump to the answer counts too
  }
  ChessHost::SetPump(nullptr);
  state.counters["longest_pump_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_EngineMoveAtLevel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SearchDepth(benchmark::State &state) { RunSearch(state, kEnding, false, 2, static_cast<int>(state.range(0))); }
BENCHMARK(BM_SearchDepth)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

std::string FindReference() {
  std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  std::string dir;
  while (std::getline(path, dir, ':'))
    if (fs::is_regular_file(fs::path(dir) / "stockfish"))
      return (fs::path(dir) / "stockfish").string();
  return fs::is_regular_file("/usr/games/stockfish") ? "/usr/games/stockfish" : "";
}

// Seconds the reference takes for perft at a depth from the start, process start included.
double ReferenceSeconds(const std::string &program, int depth) {
  const fs::path in = fs::temp_directory_path() / "chess_bench_reference.txt";
  std::ofstream(in) << "position startpos\ngo perft " << depth << "\nquit\n";
  const std::string command = "'" + program + "' < '" + in.string() + "' > /dev/null 2>&1";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove(in);
  return status == 0 ? seconds : -1.0;
}

// The reference's perft rate from the start position at depth 6, its start-up (depth 1)
// taken off.
double ReferenceNodesPerSecond(const std::string &program) {
  const double overhead = ReferenceSeconds(program, 1);
  const double seconds = ReferenceSeconds(program, 6) - overhead;
  return seconds > 0 ? 119060324.0 / seconds : 0;
}

// Our perft rate (perft 5 from the start, repeated for half a second) over the reference's,
// which is timed just before and just after ours so that a change of load weighs on both.
void BM_PerftRatioToReference(benchmark::State &state) {
  const std::string program = FindReference();
  if (program.empty()) {
    state.SkipWithError("stockfish is not installed (./run installs it)");
    return;
  }
  ChessFenPosition position;
  std::string error;
  ChessFen::Parse(kStartFen, position, error);
  double ours = 0, reference = 0;
  for (auto _ : state) {
    const double before = ReferenceNodesPerSecond(program);
    uint64_t nodes = 0;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> spent{};
    while (spent.count() < 0.5) {
      ChessFen::Load(position);
      nodes += ChessPerft::Count(CHSWHITE, 5);
      spent = std::chrono::steady_clock::now() - start;
    }
    ours = double(nodes) / spent.count();
    reference = (before + ReferenceNodesPerSecond(program)) / 2;
  }
  state.counters["ours_nodes_per_second"] = ours;
  state.counters["reference_nodes_per_second"] = reference;
  state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}
BENCHMARK(BM_PerftRatioToReference)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
