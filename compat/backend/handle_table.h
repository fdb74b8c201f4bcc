// Kernel objects behind HANDLEs (internal to the stand-in).
#pragma once
#include "win32/handles.h"
#include <memory>

namespace compat {
class KernelObject {
public:
  virtual ~KernelObject() = default;
  // WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED.
  virtual DWORD Wait(DWORD milliseconds) = 0;
};

HANDLE AddHandle(std::unique_ptr<KernelObject> object);
// The object of a handle, or null; the pointer stays valid until the handle is closed.
KernelObject *FindHandle(HANDLE handle);
} // namespace compat
