/*
 * Hands the bytes to ReplaceHostFile with mode 0600; its zero result becomes true.
 */
#include "win32/secure_files.h"

#include "backend/whole_files.h"

namespace compat {
bool WriteOwnerOnlyFile(const std::string &path, const void *data, size_t length) {
  return ReplaceHostFile(path, std::string(static_cast<const char *>(data), length), 0600) == 0;
}
} // namespace compat
