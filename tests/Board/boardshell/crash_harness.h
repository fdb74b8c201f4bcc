// The parent's side of a crash test: it watches the folders a child program saves into and
// kills the child at a measured moment inside one of its saves. Every save of the shell
// and of compat writes a temporary file of its own beside its target and renames it over
// the target (docs/saves.md), so an inotify watch sees each write begin (the temporary file
// made) and end (the temporary file renamed away).
#pragma once
#include "common/LittleEndian.h"
#include "shell/GameSettings.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/inotify.h>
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

// The next byte the child reports, or 0 when it ended or said nothing for 60 s.
inline char NextReport(int fd, int ms = 60000) {
  pollfd waiting{fd, POLLIN, 0};
  char byte = 0;
  if (poll(&waiting, 1, ms) != 1 || read(fd, &byte, 1) != 1)
    return 0;
  return byte;
}
} // namespace crash
