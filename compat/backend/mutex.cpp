#include "win32/sync.h"
#include "backend/handle_table.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {
std::mutex folderMutex;
std::string folderOverride;

std::string LockFolder() {
  {
    std::lock_guard<std::mutex> lock(folderMutex);
    if (!folderOverride.empty())
      return folderOverride;
  }
  for (const char *name : {"VOK_LOCK_DIR", "XDG_RUNTIME_DIR"})
    if (const char *value = std::getenv(name); value && *value)
      return value;
  return "/tmp";
}

// Mutex names may hold any character; the lock file's name keeps only safe ones and
// spells out the rest, so different names never share a file.
std::string LockFileName(const std::string &name) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "vok-mutex-" + std::to_string(getuid()) + "-";
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '.' || c == '-')
      out += static_cast<char>(c);
    else
      out += std::string("_") + hex[c >> 4] + hex[c & 15];
  }
  return LockFolder() + "/" + out;
}

// The first handle to a name holds the lock file exclusively; later handles (in this
// process or another) find it held, which is how they learn the mutex exists.
class NamedMutex : public compat::KernelObject {
public:
  explicit NamedMutex(int fd) : fd_(fd) {}
  ~NamedMutex() override {
    if (fd_ >= 0)
      close(fd_); // releases the lock when this handle held it
  }
  // Only the single-instance check uses named mutexes; nobody waits on them across processes.
  DWORD Wait(DWORD) override { return WAIT_OBJECT_0; }

private:
  int fd_;
};

class LocalMutex : public compat::KernelObject {
public:
  DWORD Wait(DWORD milliseconds) override {
    if (milliseconds == INFINITE) {
      mutex_.lock();
      return WAIT_OBJECT_0;
    }
    return mutex_.try_lock() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  void Release() { mutex_.unlock(); }

private:
  std::recursive_mutex mutex_;
};
} // namespace

HANDLE CreateMutexA(void *, BOOL initialOwner, LPCSTR name) {
  if (!name || !*name) {
    auto mutex = std::make_unique<LocalMutex>();
    if (initialOwner)
      mutex->Wait(INFINITE);
    SetLastError(ERROR_SUCCESS);
    return compat::AddHandle(std::move(mutex));
  }
  int fd = open(LockFileName(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  bool existed = flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (existed) {
    close(fd);
    fd = -1;
  }
  HANDLE handle = compat::AddHandle(std::make_unique<NamedMutex>(fd));
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReleaseMutex(HANDLE mutex) {
  if (auto *local = dynamic_cast<LocalMutex *>(compat::FindHandle(mutex))) {
    local->Release();
    return TRUE;
  }
  return compat::FindHandle(mutex) ? TRUE : FALSE;
}

namespace compat {
void SetLockFolder(const std::string &folder) {
  std::lock_guard<std::mutex> lock(folderMutex);
  folderOverride = folder;
}
} // namespace compat
