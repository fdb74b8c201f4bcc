// A program run as a person runs it: its own process on an X server of the test's own
// (Xvfb), with the environment it is given on top of the test's. The test tells it to end
// (SIGTERM) while it shows a box, and times how long it takes.
#pragma once
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace realprocess {

inline pid_t Spawn(const std::vector<std::string> &command, const std::vector<std::string> &environment,
                   const std::string &output = "/dev/null") {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0); // a signal of the test's own group never reaches it
    for (const std::string &entry : environment)
      putenv(const_cast<char *>(entry.c_str()));
    if (FILE *out = std::freopen(output.c_str(), "w", stdout))
      dup2(fileno(out), 2);
    std::vector<char *> argv;
    for (const std::string &part : command)
      argv.push_back(const_cast<char *>(part.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The processes the program started (a system box runs in one), from every thread.
inline std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  std::error_code error;
  for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream in(task.path() / "children");
    for (pid_t child; in >> child;)
      children.push_back(child);
  }
  return children;
}

inline bool Alive(pid_t pid) { return kill(pid, 0) == 0; }

// Waits up to `seconds` for the condition.
template <class Condition> bool WaitFor(Condition condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class Program {
public:
  Program(const std::vector<std::string> &command, const std::vector<std::string> &environment,
          const std::string &output = "/dev/null")
      : pid_(Spawn(command, environment, output)) {}
  ~Program() {
    if (!ended_ && pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program &) = delete;
  Program &operator=(const Program &) = delete;

  pid_t Pid() const { return pid_; }
  bool Running() {
    if (ended_)
      return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      status_ = status;
    }
    return !ended_;
  }
  // SIGTERM; true when it ended within the time.
  bool TerminateWithin(double seconds) {
    kill(pid_, SIGTERM);
    return WaitFor([this] { return !Running(); }, seconds);
  }
  int Status() const { return status_; }

private:
  pid_t pid_;
  bool ended_ = false;
  int status_ = 0;
};

// Xvfb on a display it picks itself; "DISPLAY=:N" for the programs it serves.
class XServer {
public:
  // Another server may take the display it named between its choice and its listening;
  // it then ends, and a new one chooses again.
  XServer() {
    for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt)
      Start();
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  XServer(const XServer &) = delete;
  XServer &operator=(const XServer &) = delete;
  bool Running() const { return !display_.empty(); }
  std::string Variable() const { return "DISPLAY=:" + display_; }

private:
  void Start() {
    int fds[2];
    if (pipe(fds) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      if (FILE *quiet = std::freopen("/dev/null", "w", stderr))
        (void)quiet;
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
             static_cast<char *>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its number and then the line's end: read both, or the second
    // write finds the pipe closed and the server gives up.
    char text[16] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof text - 1) && (got == 0 || text[got - 1] != '\n')) {
      ssize_t more = read(fds[0], text + got, sizeof text - 1 - got);
      if (more < 0 && errno == EINTR)
        continue;
      if (more <= 0)
        break;
      got += more;
    }
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (got > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      display_ = std::to_string(std::atoi(text));
      return;
    }
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string display_;
};

} // namespace realprocess
