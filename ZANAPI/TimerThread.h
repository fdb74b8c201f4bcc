// Ends pending operations whose timeout ran out with WS_TimedOut, across the wrap of
// the 32-bit millisecond tick count.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/Thread.h"

namespace ZANAPI {
class TimerThread : public Thread {
public:
  TimerThread() = default;
  ~TimerThread() override;

  void AddTimer(const SmartPtr<AsyncOp> &op, DWORD timeoutMs);
  void RemoveTimer(AsyncOp *op);
  void ProcessTimers();
  DWORD GetWaitTime();
  void KillAll();

protected:
  void ThreadFunc() override;

private:
  CriticalSection timerLock_;
  TimerMap current_;
  TimerMap afterWrap_;
  DWORD lastTick_ = 0;
};
} // namespace ZANAPI
