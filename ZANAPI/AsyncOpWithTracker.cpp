#include "ZANAPI/AsyncOpWithTracker.h"

#include <vector>

namespace ZANAPI {
class AsyncOpWithTracker::TrackerCompletion : public Completion {
public:
  TrackerCompletion(AsyncOpWithTracker *owner, int param) : owner_(owner), param_(param) {}
  void Complete(SmartPtr<AsyncOp> op) override {
    if (owner_->IsPending() && owner_->Untrack(op.Get()))
      owner_->CallbackHook(op, param_);
  }

private:
  SmartPtr<AsyncOpWithTracker> owner_;
  int param_;
};

void AsyncOpWithTracker::CallbackHook(const SmartPtr<AsyncOp> &, int) {}

void AsyncOpWithTracker::Track(const SmartPtr<AsyncOp> &op, int param) {
  op->SetCompletion(new TrackerCompletion(this, param));
  AutoCrit lock(trackerLock_);
  if (byOp_.count(op.Get()) == 0)
    byOp_.emplace(op.Get(), records_.emplace(param, op));
}

bool AsyncOpWithTracker::Untrack(AsyncOp *op) {
  AutoCrit lock(trackerLock_);
  auto found = byOp_.find(op);
  if (found == byOp_.end())
    return false;
  records_.erase(found->second);
  byOp_.erase(found);
  return true;
}

// The records are taken out under the lock and killed outside it, so that a completion
// that runs at once (no core) never runs under the tracker lock.
void AsyncOpWithTracker::KillTrackedOps() {
  std::vector<SmartPtr<AsyncOp>> ops;
  {
    AutoCrit lock(trackerLock_);
    for (auto &record : records_)
      ops.push_back(record.second);
    records_.clear();
    byOp_.clear();
  }
  for (auto &op : ops)
    op->Kill(true);
}
} // namespace ZANAPI
