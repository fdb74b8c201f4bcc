// The updater's checksum in MB/s against crcmod on the same file, how soon a stop takes
// effect, and reading a configuration text of 64K.
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {
constexpr size_t kFileSize = 64u << 20;

// A C: drive in the temporary folder holding one file of random bytes.
const std::string &BigFile() {
  static const std::string path = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "zanupdate_bench_c").string();
    std::filesystem::create_directories(folder);
    compat::SetDriveTable({{'C', folder, DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    std::string file = folder + "/big.bin";
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) == kFileSize)
      return file;
    std::mt19937 random(1);
    std::string bytes(kFileSize, '\0');
    for (char &b : bytes)
      b = static_cast<char>(random());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }();
  return path;
}

void BM_ComputeFileCRC(benchmark::State &state) {
  BigFile();
  for (auto _ : state)
    benchmark::DoNotOptimize(ZANUpdate::ComputeFileCRC("C:\\big.bin", nullptr, ZANUpdate::kCRCInitialValue));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
  // The peer: crcmod's "crc-32-mpeg" over the same file, timed inside its own process.
  std::string out = (std::filesystem::temp_directory_path() / "zanupdate_bench_peer.txt").string();
  std::string command = "/usr/bin/python3 -c \"import crcmod.predefined,time,sys; f=crcmod.predefined.mkPredefinedCrcFun("
                        "'crc-32-mpeg'); d=open(sys.argv[1],'rb').read(); t=time.perf_counter(); f(d); "
                        "print(time.perf_counter()-t)\" '" + BigFile() + "' > '" + out + "'";
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(out);
    double peerSeconds = 0;
    in >> peerSeconds;
    if (peerSeconds > 0) {
      state.counters["crcmod_MBps"] = kFileSize / peerSeconds / 1e6;
      // ours / crcmod's speed: iterations times the peer's seconds, over our total time.
      state.counters["ratio_to_crcmod"] =
          benchmark::Counter(static_cast<double>(state.iterations()) * peerSeconds, benchmark::Counter::kIsRate);
    }
  }
}
BENCHMARK(BM_ComputeFileCRC)->Unit(benchmark::kMillisecond)->UseRealTime();

// From setting the flag to the checksum's return, while a large file is being read.
void BM_CRCAbortLatency(benchmark::State &state) {
  BigFile();
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    std::chrono::steady_clock::time_point returned;
    std::thread worker([&] {
      ZANUpdate::ComputeFileCRC("C:\\big.bin", &stop, ZANUpdate::kCRCInitialValue);
      returned = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto stopped = std::chrono::steady_clock::now();
    stop = true;
    worker.join();
    state.SetIterationTime(std::chrono::duration<double>(returned - stopped).count());
  }
}
BENCHMARK(BM_CRCAbortLatency)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A configuration of about 64K characters: keys, comments and a foreign section.
void BM_ParseConfig64K(benchmark::State &state) {
  std::string text = "[LundarUp]\nProductName Game\nDisplayName \"The Game\"\nCurrentVersion 1.0\n";
  for (int i = 0; text.size() < 64000; ++i)
    text += i % 3 ? "; comment line " + std::to_string(i) + "\n" : "DirectoryServer 10.0.0." + std::to_string(i % 250) + ":15101\n";
  text += "[Other]\nProductName X\n";
  for (auto _ : state) {
    ZANUpdate::UpdaterConfig::Get().Reset();
    ZANUpdate::ConfigReader reader;
    ZANAPI::GUIString copy(text);
    reader.StripCommentLines(copy);
    reader.ParseParameters(copy);
    benchmark::DoNotOptimize(ZANUpdate::UpdaterConfig::Get().directoryServers.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseConfig64K)->Unit(benchmark::kMillisecond);
} // namespace
