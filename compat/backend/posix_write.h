// Writes a whole buffer to a file descriptor (internal).
#pragma once
#include <cstddef>

namespace compat {
// Loops over write() until every byte is out; false on the first error or zero write.
// Async-signal-safe: no allocation, nothing but write(), so the crash report may use it.
bool WriteWholeBuffer(int fd, const void *bytes, size_t length);
} // namespace compat
