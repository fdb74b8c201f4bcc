// A stand-in desktop opener "xdg-open" first on the path for a test: it writes its
// argument and its process number beside itself, prints seventeen lines as the real one
// does on a machine without a viewer, and ends with the exit code given. Asked to, it first
// leaves a viewer running in the background that holds its output for a minute, as desktop
// openers do; the viewers end with the stand-in.
#pragma once
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class FakeOpener {
public:
  FakeOpener(const std::filesystem::path &folder, int exitCode, bool leavesViewer = false) : folder_(folder) {
    std::filesystem::create_directories(folder);
    std::ofstream script(folder / "xdg-open");
    script << "#!/bin/sh\necho $$ >> '" << (folder / "pids").string() << "'\n"
           << "printf '%s\\n' \"$1\" >> '" << (folder / "args").string() << "'\n";
    if (leavesViewer)
      script << "sleep 60 &\necho $! >> '" << (folder / "viewers").string() << "'\n";
    script << "i=0; while [ $i -lt 17 ]; do echo \"opener line $i\"; i=$((i+1)); done\n"
           << "exit " << exitCode << "\n";
    script.close();
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const char *path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    setenv("PATH", (folder.string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeOpener() {
    for (const std::string &pid : Lines("viewers"))
      kill(pid_t(std::stol(pid)), SIGKILL);
    setenv("PATH", oldPath_.c_str(), 1);
  }

  std::vector<std::string> Arguments() const { return Lines("args"); }
  // True when every opener started has ended and its process is gone (no zombie left).
  bool AllReaped() const {
    for (const std::string &pid : Lines("pids"))
      if (kill(pid_t(std::stol(pid)), 0) == 0 || errno != ESRCH)
        return false;
    return true;
  }
  // True while every viewer left running still runs.
  bool ViewersRun() const {
    const std::vector<std::string> viewers = Lines("viewers");
    for (const std::string &pid : viewers)
      if (kill(pid_t(std::stol(pid)), 0) != 0)
        return false;
    return !viewers.empty();
  }

private:
  std::vector<std::string> Lines(const char *name) const {
    std::ifstream in(folder_ / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
  std::filesystem::path folder_;
  std::string oldPath_;
};
