// The holder of socket operations that would block; the core runs one on a thread of
// its own, or pumps it itself when threads are off. The socket kinds derive from it.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/Thread.h"

namespace ZANAPI {
class SocketThread : public Thread {
public:
  ~SocketThread() override = default;

  virtual void AddSocketOp(const SmartPtr<AsyncOp> &) {}
  virtual void RemoveSocketOp(AsyncOp *) {}
  // Steps the held operations, waiting at most waitMs for activity.
  virtual void Pump(DWORD) {}
  virtual void KillAll() {}
  virtual bool UsesThread() { return true; }

protected:
  void ThreadFunc() override {
    while (!stop_)
      Pump(1000);
  }

  CriticalSection socketLock_;
};

// The socket thread the core creates: the select-based kind when extended is set.
SocketThread *CreateSocketThread(bool extended);
} // namespace ZANAPI
