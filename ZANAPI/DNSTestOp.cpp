#include "ZANAPI/DNSTestOp.h"
#include "ZANAPI/Thread.h"

namespace ZANAPI {
// Holds the op while it runs, so a look-up that outlasts the timeout finds it alive.
class DNSTestThread : public Thread {
public:
  explicit DNSTestThread(DNSTestOp *op) : op_(op) {}

protected:
  void ThreadFunc() override { op_->Resolve(); }

private:
  SmartPtr<DNSTestOp> op_;
};

void DNSTestOp::RunHook() {
  if (!IsAsync()) {
    Resolve();
    return;
  }
  // No time at all ends the test at once, before the look-up can answer; the thread still
  // runs, and its late answer changes nothing.
  if (GetTimeout() == 0)
    Finish(WS_TimedOut);
  auto *thread = new DNSTestThread(this);
  thread->SetAutoDelete(true);
  thread->Start(); // it may be gone already: not touched again
}

void DNSTestOp::Resolve() {
  IPAddr resolved;
  bool valid = resolved.Set(host_, 0);
  {
    std::lock_guard<std::mutex> lock(addressLock_);
    address_ = resolved;
  }
  Finish(valid ? WS_Success : kNotResolved);
}

IPAddr DNSTestOp::GetAddress() {
  std::lock_guard<std::mutex> lock(addressLock_);
  return address_;
}
} // namespace ZANAPI
