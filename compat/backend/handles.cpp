/*
 * Keeps a process-wide map from HANDLE values to the kernel objects it owns, behind one mutex, and
 * a last error per thread. WaitForSingleObject borrows an object through FindHandle, while
 * CloseHandle takes it out of the map and destroys it.
 */
#include "backend/handle_table.h"

#include <map>
#include <mutex>

namespace {
std::mutex tableMutex;
std::map<HANDLE, std::unique_ptr<compat::KernelObject>> table;
uintptr_t nextHandle = 0x1000;
thread_local DWORD lastError = ERROR_SUCCESS;
} // namespace

namespace compat {
HANDLE AddHandle(std::unique_ptr<KernelObject> object) {
  std::lock_guard<std::mutex> lock(tableMutex);
  HANDLE handle = reinterpret_cast<HANDLE>(nextHandle);
  // Values run 0x1000, 0x1004 and so on; closing a handle does not put its value back in use.
  nextHandle += 4;
  table[handle] = std::move(object);
  return handle;
}

KernelObject *FindHandle(HANDLE handle) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = table.find(handle);
  return it == table.end() ? nullptr : it->second.get();
}
} // namespace compat

BOOL CloseHandle(HANDLE handle) {
  std::unique_ptr<compat::KernelObject> object;
  {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = table.find(handle);
    if (it == table.end()) {
      lastError = ERROR_INVALID_HANDLE;
      return FALSE;
    }
    object = std::move(it->second);
    table.erase(it);
  }
  return TRUE; // the object closes outside the lock
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  compat::KernelObject *object = compat::FindHandle(handle);
  if (!object) {
    lastError = ERROR_INVALID_HANDLE;
    return WAIT_FAILED;
  }
  // The table lock is already released, so a long wait does not hold up other handle calls.
  return object->Wait(milliseconds);
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }
