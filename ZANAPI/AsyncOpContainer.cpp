#include "ZANAPI/AsyncOpContainer.h"

#include "win32/time.h"

namespace ZANAPI {
AsyncOpContainer::~AsyncOpContainer() { KillAll(); }

// An operation that finishes inside its own RunHook is not queued again: the running
// Pump completes it right away. One that re-queues itself while pending is.
void AsyncOpContainer::Add(const SmartPtr<AsyncOp> &op) {
  AutoCrit lock(lock_);
  if (op == current_ && (!op->IsPending() || killing_))
    return;
  queue_.push_back(op);
  if (queue_.size() == 1)
    event_.Set();
}

bool AsyncOpContainer::WaitForOps(DWORD timeoutMs) {
  {
    AutoCrit lock(lock_);
    if (!queue_.empty())
      return true;
  }
  return event_.Wait(timeoutMs);
}

size_t AsyncOpContainer::GetCount() {
  AutoCrit lock(lock_);
  return queue_.size();
}

bool AsyncOpContainer::TakeFront() {
  if (queue_.empty())
    return false;
  current_ = queue_.front();
  queue_.pop_front();
  return true;
}

void AsyncOpContainer::Pump(DWORD timeoutMs, int maxOps) {
  lock_.Enter();
  DWORD start = GetTickCount();
  int budget = maxOps < 0 ? static_cast<int>(queue_.size()) : maxOps;
  bool limited = budget > 0;
  if (queue_.empty() && timeoutMs != 0) {
    lock_.Leave();
    event_.Wait(timeoutMs);
    lock_.Enter();
  }
  while (TakeFront()) {
    SmartPtr<AsyncOp> op = current_;
    lock_.Leave();
    if (op->IsPending())
      op->DoRunHook();
    if (op->IsCompletionDue())
      op->Complete();
    lock_.Enter();
    current_ = nullptr;
    // Another thread may have finished it after the check above, while Add still
    // took it for the current one and did not queue it: complete it now.
    if (op->IsCompletionDue()) {
      lock_.Leave();
      op->Complete();
      lock_.Enter();
    }
    if (limited && --budget == 0)
      break;
    if (timeoutMs != 0 && GetTickCount() - start >= timeoutMs)
      break;
  }
  lock_.Leave();
}

void AsyncOpContainer::KillAll() {
  AutoCrit lock(lock_);
  killing_ = true;
  while (TakeFront()) {
    SmartPtr<AsyncOp> op = current_;
    lock_.Leave();
    if (op->IsPending())
      op->Kill(true);
    op->Complete();
    lock_.Enter();
  }
  killing_ = false;
  current_ = nullptr;
}
} // namespace ZANAPI
