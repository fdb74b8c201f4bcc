// Tests: make the stand-in's writes of files fail as a full or read-only disk would, since
// a read-only folder does not stop root and tests may run as root.
#pragma once
#include "win32/types.h"

namespace compat {
// Every later file write through the stand-in (files opened for writing, the registry,
// profile files, downloads) fails with this error: ERROR_DISK_FULL or ERROR_ACCESS_DENIED;
// ERROR_SUCCESS ends it.
void InjectWriteFailure(DWORD error);
} // namespace compat
