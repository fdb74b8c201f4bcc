// Files that only their owner may read, for what the program keeps secret between runs.
#pragma once
#include <cstddef>
#include <string>

namespace compat {
// Writes the bytes to a new owner-only file beside path and renames it over path, so a
// reader never sees a half-written file. False on any failure (path is then unchanged).
bool WriteOwnerOnlyFile(const std::string &path, const void *data, size_t length);
} // namespace compat
