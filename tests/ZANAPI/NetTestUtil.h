// Helpers of the network tests: a core pumped on the test's thread, and a raw peer.
#pragma once
#include "TestOps.h"
#include "ZANAPI/ZANAPICore.h"
#include "tests/ZANAPI/servers/LoopbackServer.h"

#include <chrono>
#include <functional>
#include <string>

namespace zanapi_test {
// Pumps until done() holds; false when that takes longer than the limit (a hung op).
inline bool PumpUntil(ZANAPI::ZANAPICore &core, const std::function<bool()> &done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    core.Pump(10);
  }
  return true;
}

// Bytes of a fixed pseudo-random pattern, as the download tests serve them.
inline std::string Pattern(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char &c : s) {
    x = x * 1103515245 + 12345;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

// Runs an operation asynchronously and pumps until its completion ran.
inline int RunAsyncToEnd(ZANAPI::ZANAPICore &core, ZANAPI::AsyncOp &op, int timeoutMs = -1) {
  ZANAPI::SmartPtr<ZANAPI::test::Recorder> recorder = new ZANAPI::test::Recorder;
  op.SetCompletion(recorder.Get());
  op.RunAsync(timeoutMs);
  if (!PumpUntil(core, [&] { return !recorder->calls.empty(); }))
    return -1;
  return recorder->calls.front().status;
}
} // namespace zanapi_test
