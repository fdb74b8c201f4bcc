// Pumps a few operations through the library core the way the updater does (wait for
// finished operations, then pump on this thread) and prints how each one ended.
#include "ZANAPI/ZANAPICore.h"

#include "win32/time.h"

#include <cstdio>
#include <memory>
#include <vector>

using namespace ZANAPI;

namespace {
DWORD demoStart;
DWORD pumpThreadId;
int completed = 0;

// Answers an operation from another thread after a delay, as a socket or lookup would.
class Replier : public Thread {
public:
  Replier(AsyncOp *op, DWORD delayMs, int status) : op_(op), delayMs_(delayMs), status_(status) {}
  ~Replier() override { Stop(true); }

protected:
  void ThreadFunc() override {
    if (!WaitForSignal(delayMs_))
      op_->Finish(status_);
  }

private:
  SmartPtr<AsyncOp> op_;
  DWORD delayMs_;
  int status_;
};

// An operation whose work is to ask a replier; a negative delay means nobody answers.
class DemoOp : public AsyncOp {
public:
  DemoOp(const char *name, int delayMs, int replyStatus) : name_(name), delayMs_(delayMs), replyStatus_(replyStatus) {}
  const char *Name() const { return name_; }
  ~DemoOp() override = default;

protected:
  void RunHook() override {
    if (delayMs_ == 0)
      Finish(replyStatus_);
    else if (delayMs_ > 0)
      (replier_ = std::make_unique<Replier>(this, static_cast<DWORD>(delayMs_), replyStatus_))->Start();
  }
  // The replier holds this operation: drop it once the operation is over.
  void CleanupHook() override {
    if (replier_)
      replier_->Stop(true);
    replier_.reset();
  }

private:
  const char *name_;
  int delayMs_;
  int replyStatus_;
  std::unique_ptr<Replier> replier_;
};

class PrintCompletion : public AsyncOp::Completion {
public:
  void Complete(SmartPtr<AsyncOp> op) override {
    auto *demo = static_cast<DemoOp *>(op.Get());
    std::printf("%-34s %-22s after %4u ms%s\n", demo->Name(), StatusToString(op->GetStatus()),
                GetTickCount() - demoStart, GetCurrentThreadId() == pumpThreadId ? "" : "  (not on the pumping thread!)");
    ++completed;
  }
};

SmartPtr<DemoOp> Make(const char *name, int delayMs, int replyStatus) {
  SmartPtr<DemoOp> op = new DemoOp(name, delayMs, replyStatus);
  op->SetCompletion(new PrintCompletion);
  return op;
}
} // namespace

int main() {
  demoStart = GetTickCount();
  pumpThreadId = GetCurrentThreadId();
  std::vector<SmartPtr<DemoOp>> ops;
  {
    ZANAPICore core(false, true, false);
    ops = {Make("reply after 30 ms, timeout 500", 30, WS_Success),
           Make("no reply, timeout 100", -1, WS_Success),
           Make("refused after 10 ms", 10, WS_WSAECONNREFUSED),
           Make("reply after 300 ms, timeout 150", 300, WS_Success),
           Make("no reply, timeout 0", -1, WS_Success),
           Make("killed by its owner", -1, WS_Success)};
    const int timeouts[] = {500, 100, -1, 150, 0, -1};
    for (size_t i = 0; i < ops.size(); ++i)
      ops[i]->RunAsync(timeouts[i]);
    ops.back()->Kill(true);

    SmartPtr<DemoOp> blocking = Make("blocking run, answered at once", 0, WS_Success);
    std::printf("RunBlock returned %s\n", blocking->RunBlock(100) ? "true" : "false");

    while (completed < 7)
      if (core.WaitForOps(20))
        core.Pump(0, 0);

    // Its armed timeout is what still holds it; shutdown kills it with completion.
    SmartPtr<DemoOp> leftOver = Make("still waiting at shutdown", -1, WS_Success);
    leftOver->RunAsync(60000);
    core.Pump(0, 0);
    core.Shutdown();
  }
  SmartPtr<DemoOp> late = Make("queued with no core running", -1, WS_Success);
  late->RunAsync(-1);
  return completed == 9 ? 0 : 1;
}
