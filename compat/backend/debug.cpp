#include "win32/debug.h"

#include <csignal>
#include <cstdio>
#include <mutex>

namespace {
std::recursive_mutex debugMutex; // a receiver may allocate, and allocation may trace
std::function<void(const char *)> receiver;
} // namespace

void OutputDebugStringA(LPCSTR text) {
  if (!text)
    return;
  std::lock_guard<std::recursive_mutex> lock(debugMutex);
  if (receiver) {
    receiver(text);
    return;
  }
  std::fputs(text, stderr);
  std::fflush(stderr);
}

void DebugBreak() { std::raise(SIGTRAP); }

namespace compat {
void SetDebugOutput(std::function<void(const char *)> r) {
  std::lock_guard<std::recursive_mutex> lock(debugMutex);
  receiver = std::move(r);
}
} // namespace compat
