#include "backend/opener_watch.h"
#include "backend/small_thread.h"
#include "win32/debug.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/window.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {
const char kReportClass[] = "compat.OpenerReport";
const UINT kOpenerFailed = WM_APP + 0x3E0; // one failed opener waits in the state's list

struct Failed {
  HWND owner;
  std::string target;
};

// What the watching threads share. It is never destroyed, and once the program has begun to
// end the threads neither log nor post (the trace and the message queue may be gone): a
// detached thread may still wait for an opener that outlives the program.
struct WatchState {
  std::mutex mutex;
  std::condition_variable ended;
  int watching = 0;
  bool exiting = false;
  std::deque<Failed> failed;
};
WatchState &State() {
  static WatchState &state = *new WatchState;
  return state;
}
void StopAtExit() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().exiting = true;
}

HWND reporter = nullptr;

LRESULT ReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kOpenerFailed)
    return DefWindowProcA(window, message, wParam, lParam);
  Failed failed;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().failed.empty())
      return 0;
    failed = std::move(State().failed.front());
    State().failed.pop_front();
  }
  compat::ReportNotOpened(failed.owner, failed.target);
  return 0;
}

// A line of the trace from a watching thread, unless the program is ending.
void TraceWhileRunning(const std::string &line) {
  std::lock_guard<std::mutex> lock(State().mutex);
  if (!State().exiting)
    OutputDebugStringA(line.c_str());
}

// A hidden window of our own hears of failed openers, so the box comes from the program's
// own message loop on its own thread.
HWND Reporter() {
  if (reporter && IsWindow(reporter))
    return reporter;
  WNDCLASSA c{};
  c.lpfnWndProc = ReportProc;
  c.lpszClassName = kReportClass;
  RegisterClassA(&c); // a second registration fails harmlessly
  reporter = CreateWindowExA(0, kReportClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  return reporter;
}

// The opener's output, line by line into the trace. The pipe is read without blocking; what
// is there now is taken, and false comes once every writer has closed it.
class OutputLines {
public:
  explicit OutputLines(int output) : output_(output) { fcntl(output, F_SETFL, fcntl(output, F_GETFL) | O_NONBLOCK); }
  bool TakeWhatIsThere() {
    char buffer[512];
    for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) != 0;) {
      if (n < 0) {
        if (errno == EINTR)
          continue;
        return errno == EAGAIN;
      }
      pending_.append(buffer, size_t(n));
      for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
        TraceWhileRunning("ShellExecute: opener: " + pending_.substr(0, end + 1));
    }
    return false;
  }
  ~OutputLines() {
    if (!pending_.empty())
      TraceWhileRunning("ShellExecute: opener: " + pending_ + "\n");
    close(output_);
  }

private:
  int output_;
  std::string pending_;
};

// The opener's end: its failure goes to the trace and waits for the program's loop.
void Ended(int status, HWND owner, HWND report, const std::string &target) {
  const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  std::lock_guard<std::mutex> lock(State().mutex);
  if (failed && !State().exiting) {
    OutputDebugStringA(("ShellExecute: the opener could not open " + target + "\n").c_str());
    if (report) {
      State().failed.push_back({owner, target});
      PostMessageA(report, kOpenerFailed, 0, 0);
    }
  }
  --State().watching;
  State().ended.notify_all();
}

int Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Watches the opener's end and its output together. The opener is reaped as soon as it ends,
// whatever its children (a viewer it left running) do with the pipe, which is read on to its
// end so that they never write into a closed pipe. Without a process descriptor (an old
// kernel) the opener's end is awaited after the pipe's.
void Watch(pid_t pid, int output, HWND owner, HWND report, const std::string &target) {
  OutputLines lines(output);
  const int ended = int(syscall(SYS_pidfd_open, pid, 0)); // readable once the opener has ended
  bool open = true, reaped = false;
  while (open || (!reaped && ended >= 0)) {
    pollfd watched[2] = {{open ? output : -1, POLLIN, 0}, {reaped ? -1 : ended, POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    if (watched[0].revents)
      open = lines.TakeWhatIsThere();
    if (watched[1].revents) {
      if (open) // all the opener wrote before its end is in the pipe now
        open = lines.TakeWhatIsThere();
      Ended(Reap(pid), owner, report, target);
      reaped = true;
    }
  }
  if (!reaped)
    Ended(Reap(pid), owner, report, target);
  if (ended >= 0)
    close(ended);
}
} // namespace

namespace compat {
void WatchOpener(pid_t pid, int output, HWND owner, const std::string &target) {
  HWND report = Reporter();
  static const bool stopsAtExit = std::atexit(StopAtExit) == 0;
  (void)stopsAtExit;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    ++State().watching;
  }
  if (!StartSmallThread([=] { Watch(pid, output, owner, report, target); })) {
    close(output); // no thread to spare: the opener is reaped at the program's end
    std::lock_guard<std::mutex> lock(State().mutex);
    --State().watching;
    State().ended.notify_all();
  }
}

void ReportNotOpened(HWND owner, const std::string &target) {
  const bool address = target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0;
  const std::string text = (address ? "The web page " : "The document ") + target +
                           " could not be opened: no program on this computer opened it.";
  char title[256] = {};
  if (!owner || !IsWindow(owner) || GetWindowTextA(owner, title, sizeof title) <= 0)
    std::snprintf(title, sizeof title, "%s", "Cannot Open");
  MessageBoxA(owner && IsWindow(owner) ? owner : nullptr, text.c_str(), title, MB_OK | MB_ICONEXCLAMATION);
}

void WaitForOpeners() {
  std::unique_lock<std::mutex> lock(State().mutex);
  State().ended.wait(lock, [] { return State().watching == 0; });
}
} // namespace compat
