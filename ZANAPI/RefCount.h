// Base of every shared object of the updater: counted with interlocked operations,
// deleted through its virtual destructor when the last reference goes.
#pragma once
#include "win32/threads.h"

namespace ZANAPI {
class RefCount {
public:
  RefCount() = default;
  RefCount(const RefCount &) : refCount_(0) {}
  RefCount &operator=(const RefCount &) { return *this; }
  virtual ~RefCount() = default;

  void AddRef() { InterlockedIncrement(&refCount_); }
  void Release() {
    if (InterlockedDecrement(&refCount_) < 1)
      delete this;
  }
  LONG GetRefCount() const { return __atomic_load_n(&refCount_, __ATOMIC_SEQ_CST); }

private:
  volatile LONG refCount_ = 0;
};
} // namespace ZANAPI
