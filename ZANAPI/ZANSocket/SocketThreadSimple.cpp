/*
 * Polls instead of waiting for readiness: each pass steps every held operation, whether or not its
 * socket has anything to do, then pauses briefly. One map holds the references, and its lock is
 * taken for adding, removing and stepping.
 */
#include "ZANAPI/ZANSocket/SocketThreadSimple.h"

#include <algorithm>
#include <vector>

namespace ZANAPI {
namespace {
// Longest pause between two passes, and so roughly how long a ready socket may wait for its step.
constexpr DWORD kCadenceMs = 20;
}

SocketThreadSimple::~SocketThreadSimple() { KillAll(); }

void SocketThreadSimple::ThreadFunc() {
  while (!stop_)
    Pump(kCadenceMs);
}

void SocketThreadSimple::AddSocketOp(const SmartPtr<AsyncOp> &op) {
  auto *socketOp = dynamic_cast<SocketOp *>(op.Get());
  if (!socketOp) {
    op->Kill(true);
    return;
  }
  AutoCrit lock(socketLock_);
  held_[op.Get()] = socketOp;
  socketOp->SetRegistered(true);
}

void SocketThreadSimple::RemoveSocketOp(AsyncOp *op) {
  // Declared before the lock, so it is destroyed after it.
  SmartPtr<SocketOp> removed; // released after the lock
  AutoCrit lock(socketLock_);
  auto found = held_.find(op);
  if (found == held_.end())
    return;
  removed = std::move(found->second);
  held_.erase(found);
  removed->SetRegistered(false);
}

// Operations are stepped from a snapshot and released after the lock, so that one that
// goes away (or removes itself) meanwhile does not disturb the walk.
void SocketThreadSimple::Pump(DWORD waitMs) {
  std::vector<SmartPtr<SocketOp>> done;
  {
    AutoCrit lock(socketLock_);
    std::vector<SmartPtr<SocketOp>> ops;
    for (auto &entry : held_)
      ops.push_back(entry.second);
    for (auto &op : ops)
      if (op->ContinueStep()) {
        held_.erase(op.Get());
        // Holds a finished operation past the end of the locked block, where the snapshot and the
        // map have both let go of it.
        done.push_back(op);
      }
  }
  done.clear();
  // A wait of 0 makes a single pass without pausing; 5 waits up to 5 ms, and 100 is cut to 20.
  if (waitMs != 0)
    WaitForSignal(std::min(waitMs, kCadenceMs));
}

void SocketThreadSimple::KillAll() {
  std::vector<SmartPtr<SocketOp>> ops;
  {
    AutoCrit lock(socketLock_);
    for (auto &entry : held_)
      ops.push_back(entry.second);
    held_.clear();
  }
  for (auto &op : ops) {
    // Already out of the map, so CleanupHook need not call RemoveSocketOp.
    op->SetRegistered(false);
    op->Kill(true);
  }
}

size_t SocketThreadSimple::GetCount() {
  AutoCrit lock(socketLock_);
  return held_.size();
}
} // namespace ZANAPI
