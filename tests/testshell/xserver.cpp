#include "xserver.h"

#include "scratchfile.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

std::string CommandOutput(const std::string &command) {
  ScratchFile out("vok-xvfb-out");
  int status = std::system((command + " >" + out.path() + " 2>/dev/null").c_str());
  std::ifstream in(out.path());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return status == 0 ? text : "";
}

std::string XdotoolClick(const std::string &window, int x, int y) {
  const std::string in = window.empty() ? "" : "--window " + window + " ";
  return "xdotool mousemove " + in + std::to_string(x) + " " + std::to_string(y) + " click 1";
}

namespace {
// A child of this process in a process group of its own, its output to /dev/null (and,
// for Xvfb, the display number written to `displayFd`). It stays this process's child
// until `Stop` reaps it, so its number can be no other process's while a kill may reach it:
// a machine running suites side by side reuses process numbers within a minute.
pid_t Spawn(const std::vector<std::string> &arguments, int displayFd = -1) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  if (displayFd >= 0 && displayFd != 3)
    posix_spawn_file_actions_adddup2(&files, displayFd, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char *> argv;
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &files, &attributes, argv.data(), environ) != 0)
    pid = 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// Ends the child's process group and reaps the child.
void Stop(pid_t pid) {
  if (pid <= 0)
    return;
  kill(-pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}
} // namespace

// Xvfb names the display it chose on a file descriptor.
XServer::XServer(const std::string &screen) {
  int ready[2];
  if (pipe(ready) != 0)
    return;
  pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, ready[1]);
  close(ready[1]);
  pollfd wait{ready[0], POLLIN, 0};
  char number[16] = {};
  if (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], number, sizeof number - 1) > 0)
    display_ = std::string(number, std::strcspn(number, "\n"));
  close(ready[0]);
  if (!display_.empty())
    setenv("DISPLAY", (":" + display_).c_str(), 1);
}

void XServer::RunInBackground(const std::string &command) {
  if (pid_t pid = Spawn({"sh", "-c", command}); pid > 0)
    background_.push_back(pid);
}

XServer::~XServer() {
  for (pid_t pid : background_)
    Stop(pid);
  Stop(pid_);
}
