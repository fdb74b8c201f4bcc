/*
 * Implements Win32 file handles, file times and temporary names on POSIX descriptors. CreateFileA
 * translates the path, opens a descriptor and publishes it in a FileObject; the calls that take a
 * handle get the descriptor back through FdOf and report an invalid handle if there is none. Times
 * are converted between 100-ns steps since 1601 and seconds since 1970. GetTempFileNameA builds on
 * CreateFileA and needs the last error it leaves to tell a taken name from a real failure.
 */
#include "win32/fileio.h"
#include "backend/kernel_object.h"
#include "backend/paths.h"
#include "win32/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace {
// 100-ns units from 1601 to 1970.
constexpr int64_t kEpochDifference = 116444736000000000LL;

// Owns its descriptor and closes it on destruction, so the number from Fd() must not be closed or
// kept beyond the object's life.
class FileObject : public compat::KernelObject {
public:
  explicit FileObject(int fd) : fd_(fd) {}
  ~FileObject() override { close(fd_); }
  int Fd() const { return fd_; }

private:
  int fd_;
};

// The cast gives null for a handle to another kind of kernel object, so those yield -1 just like
// unknown handles.
int FdOf(HANDLE file) {
  auto *f = dynamic_cast<FileObject *>(compat::KernelObject::FromHandle(file));
  return f ? f->Fd() : -1;
}

void SetErrorFromErrno() {
  switch (errno) {
  case ENOENT: SetLastError(ERROR_FILE_NOT_FOUND); break;
  case EEXIST: SetLastError(ERROR_FILE_EXISTS); break;
  case EACCES:
  case EPERM:
  case EISDIR:
  case EROFS: SetLastError(ERROR_ACCESS_DENIED); break;
  default: SetLastError(ERROR_PATH_NOT_FOUND);
  }
}

FILETIME ToFileTime(const timespec &t) {
  // One second after the start of 1970 gives 10000000 + 116444736000000000 = 116444736010000000,
  // which is then cut into two 32-bit halves.
  int64_t v = static_cast<int64_t>(t.tv_sec) * 10000000 + t.tv_nsec / 100 + kEpochDifference;
  return {static_cast<DWORD>(v & 0xFFFFFFFFu), static_cast<DWORD>(static_cast<uint64_t>(v) >> 32)};
}

timespec ToTimespec(const FILETIME &t) {
  int64_t v = static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) - kEpochDifference;
  int64_t sec = v / 10000000, rest = v % 10000000;
  // Division rounds toward zero, but tv_nsec may not be negative. One step before 1970 gives sec 0
  // and rest -1, which becomes sec -1 and rest 9999999, or 999999900 ns.
  if (rest < 0) {
    rest += 10000000;
    --sec;
  }
  return {static_cast<time_t>(sec), static_cast<long>(rest * 100)};
}
} // namespace

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, void *, DWORD disposition, DWORD, HANDLE) {
  std::string host = path && path[0] ? compat::HostPath(path) : std::string();
  if (host.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  bool read = access & GENERIC_READ, write = access & GENERIC_WRITE;
  int flags = O_CLOEXEC;
  // A handle asked for with neither right serves queries only: O_PATH needs no read permission on
  // the file itself, and fstat works on it.
  if (!read && !write)
    flags |= O_PATH;
  else
    flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
  switch (disposition) {
  case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
  case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
  case OPEN_ALWAYS: flags |= O_CREAT; break;
  case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
  case OPEN_EXISTING: break;
  default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
  }
  // open ignores O_CREAT together with O_PATH, so creating without read or write access is refused
  // here.
  if ((flags & O_CREAT) && (flags & O_PATH)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  int fd = open(host.c_str(), flags, 0644);
  if (fd < 0) {
    SetErrorFromErrno();
    return INVALID_HANDLE_VALUE;
  }
  struct stat st;
  // Linux opens a directory for reading without complaint, so the test has to follow the open. A
  // handle without read or write access may still name a directory.
  if ((read || write) && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  SetLastError(ERROR_SUCCESS);
  return (new FileObject(fd))->Publish();
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD readCount, void *) {
  if (readCount)
    *readCount = 0;
  int fd = FdOf(file);
  if (fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  // Repeats after short reads and interruptions until the count is met or the file ends. Asking
  // for 100 bytes with 60 left returns TRUE and 60; at the end of the file it is TRUE and 0.
  while (done < toRead) {
    ssize_t n = read(fd, static_cast<char *>(buffer) + done, toRead - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      SetErrorFromErrno();
      return FALSE;
    }
    if (n == 0)
      break;
    done += static_cast<DWORD>(n);
  }
  if (readCount)
    *readCount = done;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, void *) {
  if (written)
    *written = 0;
  int fd = FdOf(file);
  if (fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  while (done < toWrite) {
    ssize_t n = write(fd, static_cast<const char *>(buffer) + done, toWrite - done);
    if (n < 0 && errno == EINTR)
      continue;
    // Unlike ReadFile, a failure still reports the bytes that went out before it.
    if (n <= 0) {
      SetErrorFromErrno();
      if (written)
        *written = done;
      return FALSE;
    }
    done += static_cast<DWORD>(n);
  }
  if (written)
    *written = done;
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh) {
  struct stat st;
  int fd = FdOf(file);
  if (fd < 0 || fstat(fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  uint64_t size = static_cast<uint64_t>(st.st_size);
  if (sizeHigh)
    *sizeHigh = static_cast<DWORD>(size >> 32);
  // 0xFFFFFFFF can be the true low half of a large size as well as INVALID_FILE_SIZE, so callers
  // tell the two apart by the last error, which must be cleared here.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite) {
  struct stat st;
  int fd = FdOf(file);
  if (fd < 0 || fstat(fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (creation)
    *creation = ToFileTime(st.st_ctim); // the host keeps no birth time everywhere
  if (lastAccess)
    *lastAccess = ToFileTime(st.st_atim);
  if (lastWrite)
    *lastWrite = ToFileTime(st.st_mtim);
  return TRUE;
}

BOOL SetFileTime(HANDLE file, const FILETIME *, const FILETIME *lastAccess, const FILETIME *lastWrite) {
  int fd = FdOf(file);
  if (fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // UTIME_OMIT leaves a time the caller didn't pass as it is. The creation time parameter is
  // ignored.
  timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
  if (lastAccess)
    times[0] = ToTimespec(*lastAccess);
  if (lastWrite)
    times[1] = ToTimespec(*lastWrite);
  if (futimens(fd, times) != 0) {
    SetErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
  const char *path = "C:\\Temp\\";
  // The folder is made on each call and the result ignored, as it usually exists already.
  CreateDirectoryA("C:\\Temp", nullptr);
  DWORD length = static_cast<DWORD>(strlen(path));
  // Success returns 8, the length without the zero; a missing or short buffer returns 9, the size
  // needed with it.
  if (!buffer || size <= length)
    return length + 1;
  memcpy(buffer, path, length + 1);
  return length;
}

UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR out) {
  if (!folder || !out)
    return 0;
  std::string base = folder;
  if (!base.empty() && base.back() != '\\')
    base += '\\';
  // Takes at most the first three characters of the prefix: "setup" adds "set".
  base.append(prefix ? prefix : "", 0, 3);
  auto nameOf = [&](UINT n) {
    char hex[8];
    // Only the low 16 bits count: prefix "set" with 0x1A2B gives "set1A2B.tmp".
    snprintf(hex, sizeof hex, "%X", n & 0xFFFFu);
    return base + hex + ".tmp";
  };
  // With a number from the caller the name is only put together; no file is made and none is
  // looked for.
  if (unique != 0) {
    std::string name = nameOf(unique);
    if (name.size() >= MAX_PATH)
      return 0;
    memcpy(out, name.c_str(), name.size() + 1);
    return unique & 0xFFFFu;
  }
  static std::mt19937 numbers{std::random_device{}()};
  for (int attempt = 0; attempt < 65535; ++attempt) {
    // The range is 1 to 65535, since a result of 0 means failure to the caller.
    UINT n = (numbers() % 0xFFFFu) + 1;
    std::string name = nameOf(n);
    if (name.size() >= MAX_PATH)
      return 0;
    // CREATE_NEW tests and claims the name in one step, so two processes can't get the same one.
    // The empty file stays behind to hold the name.
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      memcpy(out, name.c_str(), name.size() + 1);
      return n;
    }
    // Only a taken name is worth another number; other errors, such as a missing folder, would
    // come back on each attempt.
    if (GetLastError() != ERROR_FILE_EXISTS)
      return 0;
  }
  return 0;
}
