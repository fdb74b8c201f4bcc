#include "win32/executable.h"
#include "win32/files.h"

#include <sys/stat.h>

namespace compat {
bool MakeProgramExecutable(const char *windowsPath) {
  std::string host = HostPath(windowsPath ? windowsPath : "");
  struct stat info {};
  if (host.empty() || stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  return chmod(host.c_str(), info.st_mode | S_IXUSR) == 0;
}
} // namespace compat
