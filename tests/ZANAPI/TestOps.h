// Small operations and completions for the library's tests.
#pragma once
#include "ZANAPI/AsyncOpWithTracker.h"

#include <atomic>
#include <functional>
#include <vector>

namespace ZANAPI::test {
// Runs the given work as its RunHook; counts runs and clean-ups.
class ScriptedOp : public AsyncOp {
public:
  explicit ScriptedOp(std::function<void(ScriptedOp &)> work = {}) : work_(std::move(work)) {}
  std::atomic<int> runs{0};
  std::atomic<int> cleanups{0};
  using AsyncOp::Finish;

protected:
  void RunHook() override {
    ++runs;
    if (work_)
      work_(*this);
  }
  void CleanupHook() override { ++cleanups; }

private:
  std::function<void(ScriptedOp &)> work_;
};

// Records each completion: the operation, its status and the thread it ran on.
class Recorder : public AsyncOp::Completion {
public:
  struct Call {
    AsyncOp *op;
    int status;
    DWORD thread;
  };
  std::vector<Call> calls;
  std::function<void(const SmartPtr<AsyncOp> &)> then;

  void Complete(SmartPtr<AsyncOp> op) override {
    calls.push_back({op.Get(), op->GetStatus(), GetCurrentThreadId()});
    if (then)
      then(op);
  }
  std::vector<int> Statuses() const {
    std::vector<int> s;
    for (const Call &c : calls)
      s.push_back(c.status);
    return s;
  }
};

inline SmartPtr<ScriptedOp> MakeOp(Recorder *recorder, std::function<void(ScriptedOp &)> work = {}) {
  SmartPtr<ScriptedOp> op = new ScriptedOp(std::move(work));
  op->SetCompletion(recorder);
  return op;
}
} // namespace ZANAPI::test
