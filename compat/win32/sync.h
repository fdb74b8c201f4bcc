// Named mutexes that other processes see: each name is a lock file held with flock in
// $VOK_LOCK_DIR (default $XDG_RUNTIME_DIR, else /tmp). Unnamed mutexes are local.
#pragma once
#include "win32/handles.h"

// GetLastError() is ERROR_ALREADY_EXISTS when a handle to the named mutex was open already,
// in this process or another; the handle is valid in both cases.
HANDLE CreateMutexA(void *securityAttributes, BOOL initialOwner, LPCSTR name);
BOOL ReleaseMutex(HANDLE mutex);
