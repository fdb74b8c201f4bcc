#include "backend/opener_watch.h"
#include "win32/debug.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/window.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {
const char kReportClass[] = "compat.OpenerReport";
const UINT kOpenerFailed = WM_APP + 0x3E0; // lParam: the failed opener's record

struct Failed {
  HWND owner;
  std::string target;
};

std::mutex watchMutex;
std::condition_variable watchEnded;
int watching = 0;
HWND reporter = nullptr;

LRESULT ReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kOpenerFailed)
    return DefWindowProcA(window, message, wParam, lParam);
  auto *failed = reinterpret_cast<Failed *>(lParam);
  compat::ReportNotOpened(failed->owner, failed->target);
  delete failed;
  return 0;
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

void TraceOutput(int output) {
  std::string pending;
  char buffer[512];
  for (ssize_t n; (n = read(output, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    pending.append(buffer, size_t(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      OutputDebugStringA(("ShellExecute: opener: " + pending.substr(0, end + 1)).c_str());
  }
  if (!pending.empty())
    OutputDebugStringA(("ShellExecute: opener: " + pending + "\n").c_str());
  close(output);
}
} // namespace

namespace compat {
void WatchOpener(pid_t pid, int output, HWND owner, const std::string &target) {
  HWND report = Reporter();
  {
    std::lock_guard<std::mutex> lock(watchMutex);
    ++watching;
  }
  std::thread([=] {
    TraceOutput(output);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (failed) {
      OutputDebugStringA(("ShellExecute: the opener could not open " + target + "\n").c_str());
      if (report)
        PostMessageA(report, kOpenerFailed, 0, reinterpret_cast<LPARAM>(new Failed{owner, target}));
    }
    std::lock_guard<std::mutex> lock(watchMutex);
    --watching;
    watchEnded.notify_all();
  }).detach();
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
  std::unique_lock<std::mutex> lock(watchMutex);
  watchEnded.wait(lock, [] { return watching == 0; });
}
} // namespace compat
