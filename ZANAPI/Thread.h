// The library's threads: ThreadBase keeps the flags and the wake event, Thread binds
// them to an operating-system thread.
#pragma once
#include "ZANAPI/Event.h"

#include <atomic>

namespace ZANAPI {
class ThreadBase {
public:
  ThreadBase() = default;
  ThreadBase(const ThreadBase &) = delete;
  ThreadBase &operator=(const ThreadBase &) = delete;
  virtual ~ThreadBase() = default; // owners stop the thread first

  void Start();
  void Stop(bool wait = false);
  bool IsThisThread() { return running_ && IsCurrentThread(); }
  void WaitForStop();
  virtual void Signal() { wakeEvent_.Set(); }

  bool IsRunning() const { return running_; }
  bool IsStopping() const { return stop_; }
  // Before Start: the object deletes itself when its body returns, so after Start nobody
  // touches it, nor waits for it.
  void SetAutoDelete(bool on) { autoDelete_ = on; }

protected:
  virtual void StartThread() { running_ = false; }
  virtual void WaitForThread() {}
  virtual bool IsCurrentThread() { return false; }
  virtual void ThreadFunc() = 0;

  // Waits on the wake event; true when woken by Signal.
  bool WaitForSignal(DWORD milliseconds) { return wakeEvent_.Wait(milliseconds); }

  std::atomic<bool> stop_{true};
  std::atomic<bool> running_{false};
  std::atomic<bool> autoDelete_{false};
  Event wakeEvent_;
};

class Thread : public ThreadBase {
public:
  Thread() = default;
  ~Thread() override;

protected:
  void StartThread() override;
  void WaitForThread() override;
  bool IsCurrentThread() override { return GetCurrentThreadId() == threadId_; }

private:
  static unsigned ThreadEntry(void *self);

  HANDLE handle_ = nullptr;
  std::atomic<DWORD> threadId_{0};
};
} // namespace ZANAPI
