#include "ZANAPI/TimerThread.h"

#include "win32/time.h"

#include <vector>

namespace ZANAPI {
namespace {
constexpr DWORD kMaxTick = 0xFFFFFFFFu;
constexpr DWORD kPastWrap = 9; // with nothing due, wake this long after the counter wraps

void TimeOut(std::vector<SmartPtr<AsyncOp>> &expired) {
  for (auto &op : expired)
    op->Finish(WS_TimedOut);
}
} // namespace

TimerThread::~TimerThread() { KillAll(); }

void TimerThread::AddTimer(const SmartPtr<AsyncOp> &op, DWORD timeoutMs) {
  {
    AutoCrit lock(timerLock_);
    DWORD now = GetTickCount();
    DWORD room = kMaxTick - now;
    if (now >= lastTick_) {
      // The maps' cycle is the one of this tick; a wrap after it is then seen by the next pass.
      lastTick_ = now;
    }
    if (now < lastTick_) {
      // The counter wrapped and no pass has seen it yet: the current map still holds
      // the old cycle, which that pass ends wholesale.
      op->SetTimerEntry(&afterWrap_, timeoutMs > room ? kMaxTick : now + timeoutMs);
    } else if (timeoutMs > room) {
      op->SetTimerEntry(&afterWrap_, timeoutMs - room);
    } else {
      op->SetTimerEntry(&current_, now + timeoutMs);
    }
  }
  Signal();
}

void TimerThread::RemoveTimer(AsyncOp *op) {
  AutoCrit lock(timerLock_);
  if (op->GetTimerMap())
    op->ClearTimerEntry(true);
}

// Expired operations are finished after the lock is left, so nothing the finish sets
// off runs under the timer lock.
void TimerThread::ProcessTimers() {
  std::vector<SmartPtr<AsyncOp>> expired;
  {
    AutoCrit lock(timerLock_);
    DWORD now = GetTickCount();
    if (now < lastTick_) {
      for (auto &entry : current_) {
        entry.second->ClearTimerEntry(false);
        expired.push_back(entry.second);
      }
      current_.clear();
      current_.swap(afterWrap_);
      for (auto entry = current_.begin(); entry != current_.end(); ++entry)
        entry->second->MoveTimerEntry(&current_, entry);
    }
    lastTick_ = now;
    while (!current_.empty() && current_.begin()->first <= lastTick_) {
      auto entry = current_.begin();
      entry->second->ClearTimerEntry(false);
      expired.push_back(entry->second);
      current_.erase(entry);
    }
  }
  TimeOut(expired);
}

DWORD TimerThread::GetWaitTime() {
  AutoCrit lock(timerLock_);
  if (current_.empty())
    return kPastWrap - lastTick_;
  DWORD due = current_.begin()->first;
  return due > lastTick_ ? due - lastTick_ : 0;
}

void TimerThread::KillAll() {
  std::vector<SmartPtr<AsyncOp>> armed;
  {
    AutoCrit lock(timerLock_);
    for (TimerMap *map : {&current_, &afterWrap_})
      for (auto &entry : *map) {
        entry.second->ClearTimerEntry(false);
        armed.push_back(entry.second);
      }
    current_.clear();
    afterWrap_.clear();
    lastTick_ = 0;
  }
  for (auto &op : armed)
    op->Kill(true);
}

// The first pass takes the current tick, noticing a wrap since timeouts were armed.
void TimerThread::ThreadFunc() {
  ProcessTimers();
  for (;;) {
    WaitForSignal(GetWaitTime());
    if (stop_)
      return;
    ProcessTimers();
  }
}
} // namespace ZANAPI
