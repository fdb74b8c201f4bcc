#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/AsyncOpContainer.h"
#include "ZANAPI/ZANAPICore.h"

#include "win32/time.h"

namespace ZANAPI {
int AsyncOp::Run(int mode, int timeoutMs) {
  SmartPtr<AsyncOp> self(this); // a completion may drop the caller's last reference
  {
    AutoCrit lock(opLock_);
    if (status_ == WS_Pending)
      return WS_Pending;
    if (completionDue_)
      return WS_AwaitingCompletion;
    status_ = WS_Pending;
    killed_ = false;
  }
  startTick_ = GetTickCount();
  timeout_ = timeoutMs;
  mode_ = mode;
  if (mode == ModeAsync) {
    if (runInline_)
      DoRunHook();
    else
      QueueSelf();
  } else {
    RunHook();
    Complete();
  }
  return status_;
}

// The timeout counts from the end of the first RunHook, not from Run.
void AsyncOp::DoRunHook() {
  RunHook();
  if (status_ != WS_Pending)
    return;
  if (timeout_ == 0)
    Finish(WS_TimedOut);
  else if (timeout_ != -1)
    ZANAPICore::AddTimeout(this, static_cast<DWORD>(timeout_.load()));
}

void AsyncOp::Finish(int status) {
  {
    AutoCrit lock(opLock_);
    if (status_ != WS_Pending)
      return;
    status_ = status;
    completionDue_ = true;
  }
  if (mode_ == ModeAsync)
    QueueSelf();
}

void AsyncOp::ForceFinish(int status) {
  if (status_ != WS_Pending) {
    AutoCrit lock(opLock_);
    if (completionDue_)
      return;
    status_ = WS_Pending;
    killed_ = false;
  }
  Finish(status);
}

void AsyncOp::Kill(bool complete) {
  killed_ = true;
  if (complete)
    Finish(WS_Killed);
}

// Without a container and without a running core nothing would ever run or complete
// the operation, so it ends here, killed, rather than staying pending for good.
void AsyncOp::QueueSelf() {
  if (container_) {
    container_->Add(this);
    return;
  }
  if (ZANAPICore::QueueOp(this))
    return;
  SmartPtr<AsyncOp> self(this);
  if (status_ == WS_Pending)
    Kill(true); // comes back here finished and completes below
  else
    Complete();
}

bool AsyncOp::IsCompletionDue() {
  AutoCrit lock(opLock_);
  return completionDue_;
}

void AsyncOp::Complete() {
  {
    AutoCrit lock(opLock_);
    if (!completionDue_)
      return;
    completionDue_ = false;
  }
  if (timerArmed_)
    ZANAPICore::RemoveTimeout(this);
  CleanupHook();
  SmartPtr<Completion> completion = completion_;
  if (completion)
    completion->Complete(this);
}

void AsyncOp::SetTimeout(int ms) {
  if (status_ != WS_Pending)
    timeout_ = ms;
}

DWORD AsyncOp::TimeLeft() const {
  if (mode_ == ModeAsync)
    return 0;
  DWORD elapsed = GetTickCount() - startTick_;
  auto timeout = static_cast<DWORD>(timeout_.load());
  return timeout <= elapsed ? 0 : timeout - elapsed;
}

void AsyncOp::SetTimerEntry(TimerMap *map, DWORD due) {
  ClearTimerEntry(true);
  MoveTimerEntry(map, map->emplace(due, SmartPtr<AsyncOp>(this)));
}

void AsyncOp::MoveTimerEntry(TimerMap *map, TimerMap::iterator entry) {
  timerMap_ = map;
  timerEntry_ = entry;
  timerArmed_ = true;
}

void AsyncOp::ClearTimerEntry(bool erase) {
  if (!timerMap_)
    return;
  TimerMap *map = timerMap_;
  TimerMap::iterator entry = timerEntry_;
  timerMap_ = nullptr;
  timerArmed_ = false;
  if (erase)
    map->erase(entry); // may drop the last reference to this operation: nothing follows
}
} // namespace ZANAPI
