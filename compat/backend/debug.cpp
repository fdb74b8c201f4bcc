/*
 * Passes debug text to an installed receiver, or else to stderr when the VOK_DEBUG_OUTPUT variable
 * asks for it; terminal lines go to stderr regardless.
 */
#include "win32/debug.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {
std::recursive_mutex debugMutex; // a receiver may allocate, and allocation may trace
std::function<void(const char *)> receiver;

bool DebugOutputWanted() {
  // Evaluated once, at first use, so later changes to the variable have no effect; unset, empty
  // and "0" mean off.
  static const bool wanted = [] {
    const char *value = std::getenv("VOK_DEBUG_OUTPUT");
    return value && *value && std::strcmp(value, "0") != 0;
  }();
  return wanted;
}
} // namespace

void OutputDebugStringA(LPCSTR text) {
  if (!text)
    return;
  // Held while the receiver runs, so another thread cannot replace it mid-call.
  std::lock_guard<std::recursive_mutex> lock(debugMutex);
  if (receiver) {
    receiver(text);
    return;
  }
  if (!DebugOutputWanted())
    return;
  std::fputs(text, stderr);
  std::fflush(stderr);
}

void DebugBreak() { std::raise(SIGTRAP); }

namespace compat {
void SetDebugOutput(std::function<void(const char *)> r) {
  std::lock_guard<std::recursive_mutex> lock(debugMutex);
  receiver = std::move(r);
}

void WriteTerminalLine(const char *text) {
  if (!text)
    return;
  std::fprintf(stderr, "%s\n", text);
  std::fflush(stderr);
}
} // namespace compat
