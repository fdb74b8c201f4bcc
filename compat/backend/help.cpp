#include "win32/help.h"
#include "win32/debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {
std::mutex helpMutex;
std::vector<compat::HelpRequest> requests;
} // namespace

BOOL WinHelpA(HWND, LPCSTR helpFile, UINT command, ULONG_PTR data) {
  char line[512];
  std::snprintf(line, sizeof line, "WinHelp: %s command %u data %lu\n", helpFile ? helpFile : "", command,
                static_cast<unsigned long>(data));
  OutputDebugStringA(line);
  std::lock_guard<std::mutex> lock(helpMutex);
  requests.push_back({helpFile ? helpFile : "", command, data});
  return TRUE;
}

namespace compat {
std::vector<HelpRequest> TakeHelpRequests() {
  std::lock_guard<std::mutex> lock(helpMutex);
  return std::exchange(requests, {});
}
} // namespace compat
