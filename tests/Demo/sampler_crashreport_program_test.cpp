// Gamesampler writes no crash report: the program itself, started on a C: drive of its own,
// takes a fatal signal once it is running, and leaves no "errorlog.txt" beside it (Gamehall
// and Discstart write one there; their report has tests of its own).
#include "tests/Demo/sampler_sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Whether the process catches the signal (its handler is in place), from /proc.
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// Waits, without sleeping, until the condition holds or the child has ended; false then.
template <class Condition> bool WaitFor(pid_t pid, Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid || std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::yield();
  }
  return true;
}
} // namespace

TEST(SamplerCrashReport, AFatalSignalLeavesNoErrorLog) {
  SamplerSandbox program; // the C: drive with the program's shipped files
  const fs::path locks = program.root() / "child-locks";
  fs::create_directories(locks);
  const std::string c = (program.root() / "c").string(), module = (program.ProgramFolder() / "Gamesampler.exe").string();
  const std::string drives = "D=cdrom:" + SamplerSandbox::DiscFolder(), err = (program.root() / "child.err").string();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!std::freopen(err.c_str(), "w", stderr))
      _exit(127);
    setenv("SDL_VIDEODRIVER", "dummy", 1), setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VOK_DRIVES", drives.c_str(), 1), setenv("VOK_C_DRIVE", c.c_str(), 1);
    setenv("VOK_MODULE_FILE", module.c_str(), 1), setenv("VOK_LOCK_DIR", locks.c_str(), 1);
    execl(VOK_BINARY_DIR "/Demo/Gamesampler", "Gamesampler", static_cast<char *>(nullptr));
    _exit(127);
  }
  // Running: past its start, the single-copy lock taken (after the shell was made).
  const bool running = WaitFor(pid, [&] { return !fs::is_empty(locks) && Catches(pid, SIGSEGV); });
  if (!running)
    kill(pid, SIGKILL);
  ASSERT_TRUE(running) << "the program did not start";
  // The first signal runs the fatal-signal handler, which puts the default action back as it
  // is entered; the second, after that, ends the program once the handler is done.
  kill(pid, SIGSEGV);
  WaitFor(pid, [&] { return !Catches(pid, SIGSEGV); });
  kill(pid, SIGSEGV);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;
  EXPECT_FALSE(fs::exists(program.ProgramFolder() / "errorlog.txt")) << "no crash report";
}
