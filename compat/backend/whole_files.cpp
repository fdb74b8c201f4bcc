/*
 * Reads host files into a string in 64 KiB steps and replaces them by renaming a finished
 * temporary file over them. An injected errno, held in an atomic, makes a replacement fail before
 * it creates anything.
 */
#include "backend/whole_files.h"
#include "backend/posix_write.h"
#include "win32/handles.h"
#include "win32/writefaults.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
std::atomic<int> injectedErrno{0};

// "a/b" syncs "a", "/b" syncs "/" and a bare "b" syncs ".". Failure is ignored, as the rename has
// already happened.
void SyncFolderOf(const std::string &path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}
} // namespace

namespace compat {
void InjectWriteFailure(DWORD error) {
  // Other errors than a full disk become EACCES, which WriteErrorCode turns back into
  // ERROR_ACCESS_DENIED.
  injectedErrno = error == ERROR_SUCCESS ? 0 : error == ERROR_DISK_FULL ? ENOSPC : EACCES;
}

int InjectedWriteErrno() { return injectedErrno; }

unsigned long WriteErrorCode(int error) {
  return error == ENOSPC || error == EDQUOT ? ERROR_DISK_FULL
         : error == EACCES || error == EROFS || error == EPERM ? ERROR_ACCESS_DENIED
         : error == ENOENT || error == ENOTDIR                 ? ERROR_PATH_NOT_FOUND
                                                              : ERROR_WRITE_FAULT;
}

ReadResult ReadWholeHostFile(const std::string &hostPath, std::string &bytes) {
  bytes.clear();
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT ? ReadResult::kMissing : ReadResult::kUnreadable;
  struct stat st;
  // Opening a directory read-only succeeds, so it has to be turned away here.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(fd);
    return ReadResult::kUnreadable;
  }
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      close(fd);
      return ReadResult::kUnreadable;
    }
    if (n == 0)
      break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return ReadResult::kRead;
}

int ReplaceHostFile(const std::string &hostPath, const std::string &bytes, unsigned mode) {
  if (int injected = InjectedWriteErrno())
    return injected;
  // Being in the target's folder keeps both names on one filesystem, which rename needs.
  std::string pattern = hostPath + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0)
    return errno;
  int error = 0;
  // Cleared so that a failed write that sets no errno is reported as EIO, not as a stale code.
  errno = 0;
  // mkstemp creates the file for its owner alone, hence fchmod. The fsync comes before the rename
  // so that the new name does not reach disk ahead of its contents.
  if (fchmod(fd, static_cast<mode_t>(mode)) != 0 || !WriteWholeBuffer(fd, bytes.data(), bytes.size()) || fsync(fd) != 0)
    error = errno ? errno : EIO;
  if (close(fd) != 0 && !error)
    error = errno;
  if (!error && rename(name.data(), hostPath.c_str()) != 0)
    error = errno;
  if (error) {
    unlink(name.data());
    return error;
  }
  SyncFolderOf(hostPath);
  return 0;
}
} // namespace compat
