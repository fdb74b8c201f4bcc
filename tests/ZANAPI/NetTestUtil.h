// Helpers of the network tests: a core pumped on the test's thread, and a raw peer.
#pragma once
#include "TestOps.h"
#include "ZANAPICore.h"
#include "servers/LoopbackServer.h"

#include <chrono>
#include <functional>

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
