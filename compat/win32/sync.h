// Named mutexes that other processes see: each name is a lock file held with flock in
// $VOK_LOCK_DIR (default $XDG_RUNTIME_DIR, else /tmp). Unnamed mutexes are local.
#pragma once
#include "win32/handles.h"
#include <string>

// GetLastError() is ERROR_ALREADY_EXISTS when a handle to the named mutex was open already,
// in this process or another; the handle is valid in both cases.
HANDLE CreateMutexA(void *securityAttributes, BOOL initialOwner, LPCSTR name);
BOOL ReleaseMutex(HANDLE mutex);

namespace compat {
// Replaces the folder of the lock files (tests keep theirs in a temporary folder); empty
// restores the default. Lock files stay when closed: removing one could let two holders in.
void SetLockFolder(const std::string &folder);
} // namespace compat
