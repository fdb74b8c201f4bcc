// A 100 MB download from nginx on loopback: the library's HTTPGetOp against curl in the
// same run, and with the updater's progress reports (one every 10000 bytes, each reading
// the received count as the download page does). Reported: bytes per second of each, their
// ratio, and the CPU time of each.
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANSocket/RecvBytesOp.h"
#include "ZANAPI/ZANAPICore.h"
#include "tests/ZANAPI/servers/Nginx.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
constexpr size_t kSize = 100u << 20;

struct Served {
  Nginx nginx;
  std::string folder = (std::filesystem::temp_directory_path() / "zanapi_http_bench").string();
  Served() {
    std::filesystem::create_directories(folder);
    std::string bytes(kSize, '\0');
    for (size_t i = 0; i < kSize; ++i)
      bytes[i] = static_cast<char>(i * 2654435761u >> 24);
    nginx.Serve("big.bin", bytes, 1700000000);
  }
  ~Served() { std::filesystem::remove_all(folder); }
};

Served &Server() {
  static Served served;
  return served;
}

double ProcessCpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void Report(benchmark::State &state, double seconds, double cpu) {
  state.counters["MB/s"] = benchmark::Counter(kSize / 1e6 * state.iterations() / seconds);
  state.counters["cpu_s"] = benchmark::Counter(cpu / state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(kSize * state.iterations()));
}

// What the download page does with each report: reads how much has come.
class ProgressReport : public AsyncOp::Completion {
public:
  void Complete(SmartPtr<AsyncOp> op) override {
    auto *chunk = dynamic_cast<RecvChunkOp *>(op.Get());
    if (RecvBytesOp *receive = chunk ? chunk->GetSender() : nullptr)
      received = receive->GetReceived(), ++reports;
  }
  uint64_t received = 0, reports = 0;
};

void BM_HTTPGetOp(benchmark::State &state) {
  Served &served = Server();
  ZANAPICore core(false, true, state.range(0) != 0);
  const bool progress = state.range(1) != 0;
  SmartPtr<ProgressReport> report = new ProgressReport;
  std::string local = served.folder + "/library.bin";
  double seconds = 0, cpu = 0;
  for (auto _ : state) {
    std::filesystem::remove(local);
    auto start = std::chrono::steady_clock::now();
    double cpuStart = ProcessCpuSeconds();
    SmartPtr<HTTPGetOp> op = new HTTPGetOp(served.nginx.Url("/big.bin"));
    op->localFile = local;
    if (progress)
      op->SetRecvChunkCompletion(report.Get(), 10000);
    op->RunAsync(600000);
    while (op->IsPending() || op->IsCompletionDue())
      core.Pump(20);
    cpu += ProcessCpuSeconds() - cpuStart;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (op->GetStatus() != 0 || std::filesystem::file_size(local) != kSize)
      state.SkipWithError("download failed");
  }
  Report(state, seconds, cpu);
  if (progress)
    state.counters["reports"] = benchmark::Counter(double(report->reports) / state.iterations());
}
BENCHMARK(BM_HTTPGetOp)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"select", "progress"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The shell's "times" gives curl's CPU time: its second line holds the children's user
// and system minutes and seconds.
double ChildCpuSeconds(const std::string &timesFile) {
  std::ifstream in(timesFile);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  double total = 0;
  int minutes;
  double secs;
  std::istringstream fields(line);
  for (std::string field; fields >> field;)
    if (std::sscanf(field.c_str(), "%dm%lfs", &minutes, &secs) == 2)
      total += minutes * 60 + secs;
  return total;
}

void BM_Curl(benchmark::State &state) {
  Served &served = Server();
  std::string local = served.folder + "/curl.bin";
  std::string times = served.folder + "/times.txt";
  double seconds = 0, cpu = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::string command = "bash -c \"curl -s -o '" + local + "' " + served.nginx.Url("/big.bin") + "; times\" > '" +
                          times + "'";
    if (std::system(command.c_str()) != 0)
      state.SkipWithError("curl failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += ChildCpuSeconds(times);
  }
  Report(state, seconds, cpu);
}
BENCHMARK(BM_Curl)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
