/*
 * Runs a child program with its input and output joined to pipes and exchanges text with it under
 * time limits. Start creates the pipes and the process, Write and CloseInput feed it, and ReadLine
 * and ReadAll take its output, with error output mixed in. All of them work on one State, where
 * text read beyond the current line waits for the next call. Kill ends the child and is also run
 * by Start and the destructor, so an object holds at most one process.
 */
#include "win32/piped_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace compat {

// A pid or descriptor of -1 means there is none.
struct PipedProcess::State {
  pid_t pid = -1;
  int in = -1, out = -1;
  std::string pending; // read but not yet returned
  bool ended = false, timedOut = false;
};

namespace {
// Resetting to -1 makes a second close harmless; the number may by then belong to another file.
void CloseFd(int &fd) {
  if (fd >= 0)
    close(fd);
  fd = -1;
}
} // namespace

PipedProcess::PipedProcess() : state_(std::make_unique<State>()) {}

PipedProcess::~PipedProcess() { Kill(); }

bool PipedProcess::Start(const std::vector<std::string> &argv, const std::vector<std::string> &environment) {
  Kill();
  *state_ = State{};
  if (argv.empty())
    return false;
  int toChild[2], fromChild[2];
  // O_CLOEXEC keeps the pipe ends out of spawned programs; the copies made by adddup2 on 0, 1 and
  // 2 do not carry the flag, so the child keeps those.
  if (pipe2(toChild, O_CLOEXEC) != 0)
    return false;
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]), close(toChild[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 2);
  std::vector<std::string> env(environment);
  for (char **e = environ; e && *e; ++e)
    env.emplace_back(*e); // the first of a name wins, so the given entries come first
  std::vector<char *> args, envp;
  for (const std::string &a : argv)
    args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string &e : env)
    envp.push_back(const_cast<char *>(e.c_str()));
  envp.push_back(nullptr);
  // The function returns its error number instead of setting errno, and looks for argv[0] along
  // PATH when it has no slash. The strings behind args and envp must live until it returns.
  const int rc = posix_spawnp(&state_->pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends are closed here. If the write end of its output stayed open in this process,
  // reading would not reach the end after the child exits.
  close(toChild[0]);
  close(fromChild[1]);
  if (rc != 0) {
    close(toChild[1]);
    close(fromChild[0]);
    state_->pid = -1;
    return false;
  }
  state_->in = toChild[1];
  state_->out = fromChild[0];
  return true;
}

bool PipedProcess::Running() const {
  if (state_->pid <= 0)
    return false;
  int status = 0;
  // WNOHANG gives 0 while the child runs. Any other result ends the use of the pid, so Kill cannot
  // later signal a process that has been given the same number.
  if (waitpid(state_->pid, &status, WNOHANG) == 0)
    return true;
  state_->pid = -1; // reaped
  return false;
}

bool PipedProcess::Write(const std::string &text) {
  if (state_->in < 0)
    return false;
  // A program that has gone must not end us with SIGPIPE.
  struct sigaction ignore = {}, old = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  size_t done = 0;
  // One write may take just part of the text, so the loop goes on from what was accepted. False
  // can mean that some of the text was sent.
  while (done < text.size()) {
    const ssize_t n = write(state_->in, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
  sigaction(SIGPIPE, &old, nullptr);
  return done == text.size();
}

void PipedProcess::CloseInput() { CloseFd(state_->in); }

// Buffered lines come first, then the end of output, then the deadline. A limit of 0 therefore
// still returns lines already held but does not read the pipe. After false, TimedOut tells a
// timeout from the end.
bool PipedProcess::ReadLine(std::string &line, int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  state_->timedOut = false;
  for (;;) {
    if (const size_t end = state_->pending.find('\n'); end != std::string::npos) {
      line = state_->pending.substr(0, end);
      state_->pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      return true;
    }
    // Text left without a newline when the output ends is returned as a last line.
    if (state_->ended || state_->out < 0) {
      if (state_->pending.empty())
        return false;
      line.swap(state_->pending);
      state_->pending.clear();
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      state_->timedOut = true;
      return false;
    }
    pollfd p = {state_->out, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      continue; // the deadline is checked above
    char buffer[4096];
    const ssize_t n = read(state_->out, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      state_->ended = true;
    else
      state_->pending.append(buffer, static_cast<size_t>(n));
  }
}

bool PipedProcess::TimedOut() const { return state_->timedOut; }

// One deadline covers all lines, each ReadLine getting the time that is left. On a timeout the
// text read so far stays in place. Every line gets "\n", even a last one that had none.
bool PipedProcess::ReadAll(std::string &text, int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  text.clear();
  std::string line;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (!ReadLine(line, static_cast<int>(left > 0 ? left : 0)))
      return !state_->timedOut;
    text += line;
    text += '\n';
  }
}

void PipedProcess::Kill() {
  if (!state_)
    return;
  CloseFd(state_->in);
  CloseFd(state_->out);
  if (state_->pid > 0) {
    int status = 0;
    // A child that has exited already is just reaped. Otherwise the second, blocking waitpid
    // collects it after SIGKILL, so no zombie remains.
    if (waitpid(state_->pid, &status, WNOHANG) == 0) {
      kill(state_->pid, SIGKILL);
      waitpid(state_->pid, &status, 0);
    }
    state_->pid = -1;
  }
}

} // namespace compat
