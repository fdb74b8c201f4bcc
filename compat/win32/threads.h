// Threads, events, waits, critical sections and interlocked counts.
// Every waitable handle is a compat::KernelObject; other facilities (processes,
// mutexes) derive from it so that WaitForSingleObject and CloseHandle serve them too.
#pragma once
#include "win32/types.h"

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_IO_COMPLETION 0x000000C0u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES *LPSECURITY_ATTRIBUTES;

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
BOOL CloseHandle(HANDLE object);

// Alertable waits return only for the object or the timeout: nothing queues calls to a thread here.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
DWORD WaitForSingleObjectEx(HANDLE object, DWORD milliseconds, BOOL alertable);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE *objects, BOOL waitAll, DWORD milliseconds);

// The C runtime's thread start: the handle is signalled when the thread ends.
uintptr_t _beginthreadex(void *security, unsigned stackSize, unsigned (*start)(void *), void *argument,
                         unsigned initFlag, unsigned *threadId);
DWORD GetCurrentThreadId();

// Re-entrant lock; the same thread may enter it again and leaves it as often.
struct CRITICAL_SECTION {
  void *lock;
};
typedef CRITICAL_SECTION *LPCRITICAL_SECTION;
void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);

inline LONG InterlockedIncrement(LONG volatile *value) { return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST); }
inline LONG InterlockedDecrement(LONG volatile *value) { return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST); }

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

private:
  friend struct KernelWaits;
  int references_ = 1;
  bool signalled_ = false;
};
} // namespace compat
