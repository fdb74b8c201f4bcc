// An operation that starts sub-operations and hears, through CallbackHook, when each
// completes while it is still running. Its clean-up kills what is still tracked.
#pragma once
#include "ZANAPI/AsyncOp.h"

#include <map>

namespace ZANAPI {
class AsyncOpWithTracker : public AsyncOp {
public:
  // Makes op's completion report back here with param (replacing its completion).
  void Track(const SmartPtr<AsyncOp> &op, int param);
  bool Untrack(AsyncOp *op);
  void KillTrackedOps();

protected:
  void CleanupHook() override { KillTrackedOps(); }
  virtual void CallbackHook(const SmartPtr<AsyncOp> &op, int param);

private:
  class TrackerCompletion;
  using Records = std::multimap<int, SmartPtr<AsyncOp>>;

  CriticalSection trackerLock_;
  Records records_;                                // by param, equal params in order of tracking
  std::map<AsyncOp *, Records::iterator> byOp_;
};
} // namespace ZANAPI
