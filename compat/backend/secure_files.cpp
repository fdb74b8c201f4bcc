#include "win32/secure_files.h"

#include "backend/posix_write.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace compat {
bool WriteOwnerOnlyFile(const std::string &path, const void *data, size_t length) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data()); // created 0600
  if (fd < 0)
    return false;
  bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteWholeBuffer(fd, data, length) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && std::rename(name.data(), path.c_str()) == 0)
    return true;
  unlink(name.data());
  return false;
}
} // namespace compat
