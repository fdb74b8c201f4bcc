// Base of every waitable handle (events, threads, mutexes, processes), internal to the
// stand-in. All kernel objects share one lock, so waits on several kinds stay simple.
#pragma once
#include "win32/handles.h"

namespace compat {
// Base of every waitable handle. State changes go through Signal()/Unsignal() so that
// all waiters see them; a handle owns one reference, CloseHandle drops it.
class KernelObject {
public:
  KernelObject() = default;
  virtual ~KernelObject() = default;
  KernelObject(const KernelObject &) = delete;
  KernelObject &operator=(const KernelObject &) = delete;

  // Makes the object known to the handle functions; returns its handle.
  HANDLE Publish();
  void AddRef();
  void Release();
  // The object behind a published handle, or null for anything else.
  static KernelObject *FromHandle(HANDLE handle);

protected:
  // Sets or clears the signalled state and wakes every waiter.
  void Signal(bool on);
  // Called under the kernel lock when a wait is satisfied by this object;
  // auto-reset kinds clear their state here with SetSignalledLocked(false).
  virtual void OnAcquired() {}
  void SetSignalledLocked(bool on) { signalled_ = on; }
  // Whether a wait by the calling thread is satisfied now; called under the kernel lock.
  virtual bool IsSignalledLocked() const { return signalled_; }
  // Objects whose state changes without a Signal (a child process ending) are polled
  // while a wait on them is under way.
  virtual bool PollsLocked() const { return false; }

private:
  friend struct KernelWaits;
  int references_ = 1;
  bool signalled_ = false;
};
} // namespace compat
