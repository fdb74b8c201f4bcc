// Threads, events, waits, critical sections and interlocked counts.
// CloseHandle and WaitForSingleObject (handles.h) serve every kind of handle.
#pragma once
#include "win32/handles.h"

#define WAIT_IO_COMPLETION 0x000000C0u
#define MAXIMUM_WAIT_OBJECTS 64

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES *LPSECURITY_ATTRIBUTES;

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Alertable waits return only for the object or the timeout: nothing queues calls to a thread here.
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
