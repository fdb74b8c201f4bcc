// First-in first-out queue of operations to run or complete, pumped by one thread.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/Event.h"

#include <deque>

namespace ZANAPI {
class AsyncOpContainer {
public:
  AsyncOpContainer() = default;
  AsyncOpContainer(const AsyncOpContainer &) = delete;
  AsyncOpContainer &operator=(const AsyncOpContainer &) = delete;
  virtual ~AsyncOpContainer();

  void Add(const SmartPtr<AsyncOp> &op);
  // True when operations are queued, at once or within the time.
  bool WaitForOps(DWORD timeoutMs);
  // maxOps: 0 no limit, negative those queued at the start, else at most that many.
  void Pump(DWORD timeoutMs, int maxOps = 0);
  void KillAll();
  size_t GetCount();

private:
  bool TakeFront(); // under the lock: front op becomes the current one

  CriticalSection lock_;
  Event event_;
  std::deque<SmartPtr<AsyncOp>> queue_;
  SmartPtr<AsyncOp> current_;
  bool killing_ = false;
};
} // namespace ZANAPI
