/*
 * Sends a buffer out in as many write() calls as needed; an empty one succeeds without any.
 */
#include "backend/posix_write.h"

#include <unistd.h>

namespace compat {
bool WriteWholeBuffer(int fd, const void *bytes, size_t length) {
  const char *at = static_cast<const char *>(bytes);
  while (length > 0) {
    ssize_t n = write(fd, at, length);
    if (n <= 0)
      return false;
    at += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}
} // namespace compat
