// The parent's side of a crash test: it watches the folders a child program saves into and
// kills the child at a measured moment inside one of its saves. Every save of the shell
// and of compat writes a temporary file of its own beside its target and renames it over
// the target (docs/saves.md), so an inotify watch sees each write begin (the temporary file
// made) and end (the temporary file renamed away). crash::Fixture at the end is the rest
// of the parent's side that the crash tests of Gamehall and of Gamesampler share.
#pragma once
#include "common/LittleEndian.h"
#include "shell/GameSettings.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace crash {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline std::vector<uint8_t> Bytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The target of a temporary file: "<target>.<process>-<count>.new" (the shell's writes) or
// "<target>.XXXXXX" (compat's Board.ini and registry.txt); nothing for any other name.
inline std::optional<std::string> TemporaryTarget(const std::string &name) {
  if (name.ends_with(".new")) {
    const std::string stem = name.substr(0, name.size() - 4);
    const size_t dot = stem.rfind('.');
    return dot == std::string::npos ? std::nullopt : std::optional<std::string>(stem.substr(0, dot));
  }
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || name.size() - dot != 7)
    return std::nullopt;
  const std::string target = name.substr(0, dot);
  return target.ends_with(".ini") || target.ends_with(".txt") ? std::optional<std::string>(target) : std::nullopt;
}

// The kind of file a target is, by its name: what the kills are spread over.
inline std::string KindOf(const std::string &target) {
  if (target.ends_with(".sav"))
    return "saved game";
  if (target.ends_with(".log"))
    return "player file";
  if (target.ends_with(".fac"))
    return "face";
  if (target.ends_with(".ini"))
    return "settings";
  if (target == "registry.txt")
    return "registry";
  return "other";
}

struct WriteEvent {
  bool begins = false;   // the temporary file made; else renamed away (the write placed)
  std::string temporary; // its full host path
  std::string kind;
  Clock::time_point at;
};

// inotify on a few folders; the events of every write that begins or is placed there.
class SaveWatch {
public:
  SaveWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~SaveWatch() {
    if (fd_ >= 0)
      close(fd_);
  }
  SaveWatch(const SaveWatch &) = delete;
  SaveWatch &operator=(const SaveWatch &) = delete;
  bool Watch(const fs::path &folder) {
    const int wd = inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_FROM);
    if (wd < 0)
      return false;
    folders_[wd] = folder;
    return true;
  }
  // The next write event, waiting at most `ms` (0: only what is already there).
  std::optional<WriteEvent> Next(int ms) {
    while (true) {
      while (!pending_.empty()) {
        WriteEvent event = pending_.front();
        pending_.erase(pending_.begin());
        return event;
      }
      pollfd waiting{fd_, POLLIN, 0};
      if (poll(&waiting, 1, ms) != 1)
        return std::nullopt;
      alignas(inotify_event) char buffer[16384];
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got <= 0)
        return std::nullopt;
      const auto now = Clock::now();
      for (ssize_t at = 0; at < got;) {
        const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (!event->len || (event->mask & IN_ISDIR))
          continue;
        const std::string name = event->name;
        const std::optional<std::string> target = TemporaryTarget(name);
        if (target)
          pending_.push_back({(event->mask & IN_CREATE) != 0, (folders_[event->wd] / name).string(), KindOf(*target), now});
      }
    }
  }

private:
  int fd_;
  std::map<int, fs::path> folders_;
  std::vector<WriteEvent> pending_;
};

// How long writes of each kind take, from the first write event to the rename.
class WriteTimes {
public:
  void Note(const WriteEvent &event) {
    if (event.begins) {
      begun_[event.temporary] = event.at;
    } else if (auto found = begun_.find(event.temporary); found != begun_.end()) {
      taken_[event.kind].push_back(std::chrono::duration_cast<std::chrono::microseconds>(event.at - found->second));
      begun_.erase(found);
    }
  }
  const std::map<std::string, std::vector<std::chrono::microseconds>> &Taken() const { return taken_; }

private:
  std::map<std::string, Clock::time_point> begun_;
  std::map<std::string, std::vector<std::chrono::microseconds>> taken_;
};

enum class Landed { kInsideWrite, kAfterWrite, kNoWrite };

// Waits for the `nth` write of `kind` to begin, then kills the child at a moment within
// one of that kind's measured write times (drawn at random) and tells whether the kill came before the
// temporary file was renamed (the moment inside the write) or after.
inline Landed KillInsideWrite(pid_t child, SaveWatch &watch, const std::string &kind, int nth,
                              const std::vector<std::chrono::microseconds> &taken, std::mt19937 &random,
                              int waitMs = 60000) {
  std::optional<WriteEvent> begun;
  for (int seen = 0; seen < nth;) {
    begun = watch.Next(waitMs);
    if (!begun)
      break;
    if (begun->begins && begun->kind == kind)
      ++seen;
  }
  if (begun && !taken.empty()) {
    std::uniform_int_distribution<long long> moment(0, taken[random() % taken.size()].count());
    std::this_thread::sleep_until(begun->at + std::chrono::microseconds(moment(random)));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!begun)
    return Landed::kNoWrite;
  // Every event of the dead child is queued now: its rename shows as the temporary moved away.
  bool placed = false;
  while (std::optional<WriteEvent> event = watch.Next(0))
    placed = placed || (!event->begins && event->temporary == begun->temporary);
  return placed ? Landed::kAfterWrite : Landed::kInsideWrite;
}

// A player file is whole when its blocks, each a u32 size and that many bytes, end where
// the file ends and the first (the person's settings) has the size of the program's form
// and names the person. Its step is kept in the settings' reserved bytes, which nothing reads.
inline std::optional<uint32_t> PlayerFileStep(const std::vector<uint8_t> &bytes, const char *name, bool sampler) {
  const size_t first = sampler ? kSamplerGameSettingsBytes : kGameSettingsBytes;
  if (bytes.size() < 4 + first || GetLE32(bytes.data()) != first)
    return std::nullopt;
  size_t at = 0;
  while (at + 4 <= bytes.size() && bytes.size() - at - 4 >= GetLE32(bytes.data() + at))
    at += 4 + GetLE32(bytes.data() + at);
  if (at != bytes.size())
    return std::nullopt;
  GameSettings settings;
  if (sampler) {
    uint8_t record[kSamplerGameSettingsBytes];
    std::copy_n(bytes.data() + 4, sizeof record, record);
    DecodeSamplerGameSettings(record, settings);
  } else {
    uint8_t record[kGameSettingsBytes];
    std::copy_n(bytes.data() + 4, sizeof record, record);
    DecodeGameSettings(record, settings);
  }
  if (std::string(settings.name) != name)
    return std::nullopt;
  return GetLE32(settings.reserved);
}

// The child's side of the reports: one byte to the parent; the child ends when the pipe is gone.
inline void Report(int fd, char byte) {
  if (write(fd, &byte, 1) != 1)
    _exit(3);
}

// The next byte the child reports, or 0 when it ended or said nothing for 60 s.
inline char NextReport(int fd, int ms = 60000) {
  pollfd waiting{fd, POLLIN, 0};
  char byte = 0;
  if (poll(&waiting, 1, ms) != 1 || read(fd, &byte, 1) != 1)
    return 0;
  return byte;
}
// The registry values a crash test keeps under HKCU\Software\Crash: one written once
// ("Kept", 7) and one with each step.
inline const WCHAR kKey[] = {'S', 'o', 'f', 't', 'w', 'a', 'r', 'e', '\\', 'C', 'r', 'a', 's', 'h', 0};
inline const WCHAR kStepValue[] = {'S', 't', 'e', 'p', 0};
inline const WCHAR kKeptValue[] = {'K', 'e', 'p', 't', 0};

inline void SetRegistry(const WCHAR *name, DWORD value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value), sizeof value);
  RegCloseKey(key);
}

inline std::optional<DWORD> RegistryValue(const char *name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Crash", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD value = 0, size = sizeof value, type = 0;
  LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(&value), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_DWORD ? std::optional<DWORD>(value) : std::nullopt;
}

// The names of the saved games in `folder`, without the temporary file of a save a kill
// stopped (never listed, never restored).
inline std::set<std::string> KeptSaves(const fs::path &folder) {
  std::set<std::string> found;
  for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".new"))
      found.insert(name);
  }
  return found;
}

// How a test's rounds of kills went: `ended` is false when an assertion stopped them.
struct Rounds {
  int kills = 0, round = 0;
  bool ended = false;
};

// The parent's side both crash tests share, over a `Sandbox` of the program: children that
// report over a pipe, the runs without a kill that time the writes, and the rounds of kills.
// A test says how its program runs in a child and how each file it keeps is checked.
template <class Sandbox> class Fixture : public ::testing::Test {
protected:
  // `strange`: what a '!' report of the child means.
  explicit Fixture(const char *strange) : strange_(strange) {}

  // Every file the program keeps is there and whole, and no step moved backwards.
  virtual void ExpectEveryFileWhole(int kill) = 0;

  // A child that runs `run(reportFd)`, which ends the child itself; its reports come on `reports`.
  template <class Run> pid_t Fork(const Run &run) {
    int pipe_[2];
    if (pipe(pipe_) != 0)
      return -1;
    pid_t child = fork();
    if (child == 0) {
      close(pipe_[0]);
      run(pipe_[1]);
    }
    close(pipe_[1]);
    reports = pipe_[0];
    return child;
  }
  // No byte the ended child sent says it found a kept file it could not use.
  void EndReports(int kill) {
    while (char byte = NextReport(reports, 0))
      EXPECT_NE(byte, '!') << strange_ << ", kill " << kill;
    if (reports >= 0)
      close(reports);
    reports = -1;
  }

  // The rest of a run without a kill: its `steps` steps reported, and the writes timed.
  void TimedRun(pid_t first, int steps) {
    for (int i = 0; i < steps; ++i) {
      // the write events are gathered while waiting for each step
      while (std::optional<WriteEvent> event = watch.Next(0))
        times.Note(*event);
      ASSERT_EQ(NextReport(reports), '.') << "step " << i;
    }
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    while (std::optional<WriteEvent> event = watch.Next(0))
      times.Note(*event);
    EndReports(0);
  }

  // The program folder, its user0 folder (made before the first save would) and C: watched,
  // with `more` folders between.
  void WatchSaves(const std::vector<fs::path> &more = {}) {
    const fs::path folder = program.ProgramFolder();
    fs::create_directories(folder / "user0");
    std::vector<fs::path> watched = {folder, folder / "user0"};
    watched.insert(watched.end(), more.begin(), more.end());
    watched.push_back(program.root() / "c");
    for (const fs::path &each : watched)
      ASSERT_TRUE(watch.Watch(each)) << each;
  }

  // Ann's player file whole, its step not older than one already seen.
  void ExpectPlayerFile(int kill, bool sampler) {
    std::optional<uint32_t> step = PlayerFileStep(Bytes(program.ProgramFolder() / "user0.log"), "Ann", sampler);
    ASSERT_TRUE(step) << "user0.log after kill " << kill;
    EXPECT_GE(*step, lastPlayerStep) << "an older version than one already seen";
    lastPlayerStep = *step;
  }

  // Both registry values there, the step not older than one already seen.
  void ExpectRegistry(int kill) {
    EXPECT_EQ(RegistryValue("Kept"), std::optional<DWORD>(7)) << "registry.txt after kill " << kill;
    const std::optional<DWORD> registryStep = RegistryValue("Step");
    ASSERT_TRUE(registryStep) << kill;
    EXPECT_GE(*registryStep, lastRegistryStep) << kill;
    lastRegistryStep = *registryStep;
  }

  // After the runs without a kill timed a write of every kind: rounds, each a child from
  // `launch(round)` killed inside the nth write (1 to 3) of a kind drawn at random, until
  // `wanted` kills landed inside a write (at most 3 * `wanted` rounds). Every file is
  // checked after each; `done` tells how many there were.
  template <class LaunchRound>
  void KillRounds(const std::vector<std::string> &kinds, int wanted, uint32_t seed, const LaunchRound &launch,
                  Rounds &done) {
    for (const std::string &kind : kinds)
      ASSERT_FALSE(times.Taken().count(kind) == 0) << "no write of " << kind << " was seen";
    ExpectEveryFileWhole(0);

    std::mt19937 random(seed);
    std::map<std::string, int> inside, after;
    int &kills = done.kills, &round = done.round;
    for (; kills < wanted && round < 3 * wanted && !HasFailure(); ++round) {
      // Steps of later runs are numbered above every earlier one, so a file's step only grows.
      pid_t child = launch(round);
      ASSERT_GT(child, 0);
      // A kind with the fewest kills inside a write so far (ties at random): even a short run,
      // as under the sanitizers, kills inside a write of every kind.
      int fewest = wanted;
      for (const std::string &k : kinds)
        fewest = std::min(fewest, inside[k]);
      std::vector<const std::string *> least;
      for (const std::string &k : kinds)
        if (inside[k] == fewest)
          least.push_back(&k);
      const std::string &kind = *least[random() % least.size()];
      const int nth = 1 + static_cast<int>(random() % 3);
      const Landed landed = KillInsideWrite(child, watch, kind, nth, times.Taken().at(kind), random);
      ASSERT_NE(landed, Landed::kNoWrite) << "no write of " << kind << " began, round " << round;
      if (landed == Landed::kInsideWrite) {
        ++kills;
        ++inside[kind];
      } else {
        ++after[kind];
      }
      EndReports(kills);
      ExpectEveryFileWhole(kills);
    }
    EXPECT_EQ(kills, wanted) << "kills inside a write in " << round << " rounds";
    for (const std::string &kind : kinds) {
      EXPECT_GT(inside[kind], 0) << "no kill inside a write of " << kind;
      std::printf("%s: %d kills inside a write, %d just after\n", kind.c_str(), inside[kind], after[kind]);
    }
    done.ended = true;
  }

  Sandbox program;
  SaveWatch watch;
  WriteTimes times;
  int reports = -1;
  uint32_t lastPlayerStep = 0, lastIniStep = 0, lastRegistryStep = 0;

private:
  const char *strange_;
};
} // namespace crash
