// An asynchronous operation: a status, an optional completion and an optional timeout.
// Asynchronous runs do their work and complete on the thread that pumps the container;
// other threads only Finish them.
#pragma once
#include "ZANAPI/Completion.h"
#include "ZANAPI/CriticalSection.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/TimerMap.h"

#include <atomic>

namespace ZANAPI {
class AsyncOpContainer;

// A run goes through Run, RunHook, Finish and Complete. Finish acts only while the status is
// WS_Pending, and Complete only while completionDue_ is set, so the first Finish decides the
// status.
class AsyncOp : public RefCount {
public:
  using Completion = CompletionBase<SmartPtr<AsyncOp>>;
  enum Mode { ModeAsync = 1, ModeBlock = 2 };

  AsyncOp() = default;
  ~AsyncOp() override = default;

  int Run(int mode, int timeoutMs);
  int RunAsync(int timeoutMs = -1) { return Run(ModeAsync, timeoutMs); }
  // RunHook has to call Finish before it returns; otherwise the status stays pending and this
  // gives false.
  bool RunBlock(int timeoutMs = -1) { return Run(ModeBlock, timeoutMs) == WS_Success; }

  void Finish(int status);
  // Also ends an operation that is not running, by making it pending first, unless a completion is
  // still due.
  void ForceFinish(int status);
  // With false, only the killed flag is set and the operation stays pending.
  void Kill(bool complete);
  void Complete();
  void DoRunHook();
  void QueueSelf();

  void SetCompletion(Completion *completion) { completion_ = completion; }
  Completion *GetCompletion() const { return completion_.Get(); }
  void SetContainer(AsyncOpContainer *container) { container_ = container; }
  void SetTimeout(int ms);
  void SetRunInline(bool on) { runInline_ = on; }

  int GetStatus() const { return status_; }
  bool IsPending() const { return status_ == WS_Pending; }
  bool IsKilled() const { return killed_; }
  bool IsAsync() const { return mode_ == ModeAsync; }
  int GetTimeout() const { return timeout_; }
  bool IsCompletionDue();
  // 0 for asynchronous runs. A blocking run with timeout 5000 has 3800 left after 1200 ms.
  DWORD TimeLeft() const;

  // For the timer thread only, under its lock.
  void SetTimerEntry(TimerMap *map, DWORD due);
  void ClearTimerEntry(bool erase);
  TimerMap *GetTimerMap() const { return timerMap_; }
  void MoveTimerEntry(TimerMap *map, TimerMap::iterator entry);

protected:
  virtual void RunHook() {}
  virtual void CleanupHook() {}

private:
  CriticalSection opLock_;
  SmartPtr<Completion> completion_;
  AsyncOpContainer *container_ = nullptr;
  std::atomic<DWORD> startTick_{0};
  std::atomic<int> timeout_{-1};
  std::atomic<int> mode_{ModeAsync};
  std::atomic<int> status_{WS_None};
  bool completionDue_ = false;
  std::atomic<bool> killed_{false};
  bool runInline_ = false;
  TimerMap *timerMap_ = nullptr;
  TimerMap::iterator timerEntry_;
  // Lets Complete see whether a timer is set without reading timerMap_, which belongs to the timer
  // thread's lock.
  std::atomic<bool> timerArmed_{false};
};
} // namespace ZANAPI
