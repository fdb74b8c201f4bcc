#include "win32/sync.h"
#include "backend/kernel_object.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <atomic>
#include <mutex>
#include <thread>
#include <string>

namespace {
std::mutex folderMutex;
std::string folderOverride;

// Without a runtime folder the locks go to a 0700 folder of the user's own, never one
// that another user could make or share.
std::string PrivateTemporaryFolder() {
  const char *base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/vok-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  struct stat st;
  if (lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) {
    if ((st.st_mode & 0777) != 0700)
      chmod(folder.c_str(), 0700);
    return folder;
  }
  return "";
}

std::string LockFolder() {
  {
    std::lock_guard<std::mutex> lock(folderMutex);
    if (!folderOverride.empty())
      return folderOverride;
  }
  for (const char *name : {"VOK_LOCK_DIR", "XDG_RUNTIME_DIR"})
    if (const char *value = std::getenv(name); value && *value)
      return value;
  return PrivateTemporaryFolder();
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
  std::string folder = LockFolder();
  return folder.empty() ? std::string() : folder + "/" + out; // "" fails to open
}

// The first handle to a name holds the lock file exclusively; later handles (in this
// process or another) find it held, which is how they learn the mutex exists.
// Only the single-instance check uses named mutexes; nobody waits on them across processes,
// so a wait on one is always satisfied.
class NamedMutex : public compat::KernelObject {
public:
  explicit NamedMutex(int fd) : fd_(fd) {}
  ~NamedMutex() override {
    if (fd_ >= 0)
      close(fd_); // releases the lock when this handle held it
  }
  bool IsSignalledLocked() const override { return true; }

private:
  int fd_;
};

// A re-entrant mutex of this process: free, or owned by one thread as often as it waited.
class LocalMutex : public compat::KernelObject {
public:
  bool IsSignalledLocked() const override {
    return count_ == 0 || owner_ == std::this_thread::get_id();
  }
  bool Release() {
    if (count_ == 0 || owner_ != std::this_thread::get_id())
      return false;
    if (--count_ == 0) {
      owner_ = std::thread::id();
      Signal(true); // wakes the waiters
    }
    return true;
  }

protected:
  void OnAcquired() override {
    owner_ = std::this_thread::get_id();
    ++count_;
  }

private:
  std::atomic<std::thread::id> owner_{};
  std::atomic<int> count_{0};
};
} // namespace

HANDLE CreateMutexA(void *, BOOL initialOwner, LPCSTR name) {
  if (!name || !*name) {
    auto *mutex = new LocalMutex;
    HANDLE handle = mutex->Publish();
    if (initialOwner)
      WaitForSingleObject(handle, INFINITE);
    SetLastError(ERROR_SUCCESS);
    return handle;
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
  HANDLE handle = (new NamedMutex(fd))->Publish();
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReleaseMutex(HANDLE mutex) {
  compat::KernelObject *object = compat::KernelObject::FromHandle(mutex);
  if (auto *local = dynamic_cast<LocalMutex *>(object))
    return local->Release() ? TRUE : FALSE;
  return object ? TRUE : FALSE;
}

namespace compat {
void SetLockFolder(const std::string &folder) {
  std::lock_guard<std::mutex> lock(folderMutex);
  folderOverride = folder;
}
} // namespace compat
