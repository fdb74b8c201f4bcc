/*
 * Switches the execute permission of a regular host file, named by its Windows path, on for its
 * owner or off for everybody.
 */
#include "win32/executable.h"
#include "win32/files.h"

#include <sys/stat.h>

namespace compat {
namespace {
bool ChangeMode(const char *windowsPath, mode_t add, mode_t remove) {
  std::string host = HostPath(windowsPath ? windowsPath : "");
  struct stat info {};
  if (host.empty() || stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  // Masking drops the file type bits and keeps the rest: 0640 becomes 0740 when the owner's bit is
  // added.
  return chmod(host.c_str(), ((info.st_mode & 07777) | add) & ~remove) == 0;
}
} // namespace

bool MakeProgramExecutable(const char *windowsPath) { return ChangeMode(windowsPath, S_IXUSR, 0); }

bool MakeProgramNotExecutable(const char *windowsPath) {
  return ChangeMode(windowsPath, 0, S_IXUSR | S_IXGRP | S_IXOTH);
}
} // namespace compat
