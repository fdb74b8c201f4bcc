#include "win32/psapi.h"
#include "backend/kernel_object.h"
#include "win32/files.h"
#include "win32/process.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {
// A process opened by its id: it only carries the id.
class OpenedProcess : public compat::KernelObject {
public:
  explicit OpenedProcess(pid_t pid) : pid(pid) {}
  const pid_t pid;
};

std::string ProcFile(pid_t pid, const char *name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// The host path that the process itself takes for its program.
std::string HostProgramOf(pid_t pid) {
  std::ifstream environ(ProcFile(pid, "environ"), std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
  const std::string key = "VOK_MODULE_FILE=";
  for (size_t at = 0; at < all.size();) {
    size_t end = all.find('\0', at);
    if (end == std::string::npos)
      end = all.size();
    if (all.compare(at, key.size(), key) == 0 && end > at + key.size())
      return all.substr(at + key.size(), end - at - key.size());
    at = end + 1;
  }
  char buffer[4096];
  ssize_t n = readlink(ProcFile(pid, "exe").c_str(), buffer, sizeof buffer - 1);
  if (n <= 0)
    return "";
  std::string path(buffer, size_t(n));
  // A program whose file was replaced while it runs still names the file it was.
  const std::string deleted = " (deleted)";
  if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
    path.resize(path.size() - deleted.size());
  return path;
}

pid_t PidOf(HANDLE process) {
  if (process == GetCurrentProcess())
    return getpid();
  auto *opened = dynamic_cast<OpenedProcess *>(compat::KernelObject::FromHandle(process));
  return opened ? opened->pid : 0;
}

HMODULE MainModule() { return reinterpret_cast<HMODULE>(uintptr_t(0x400000)); }
} // namespace

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
  if (processId == 0 || access(ProcFile(pid_t(processId), "stat").c_str(), F_OK) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return (new OpenedProcess(pid_t(processId)))->Publish();
}

namespace compat {
BOOL EnumProcesses(DWORD *ids, DWORD bytes, DWORD *bytesReturned) {
  if (!ids || !bytesReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DIR *proc = opendir("/proc");
  if (!proc) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  const DWORD room = bytes / sizeof(DWORD);
  DWORD count = 0;
  while (dirent *entry = readdir(proc)) {
    char *end = nullptr;
    unsigned long pid = std::strtoul(entry->d_name, &end, 10);
    if (!*entry->d_name || *end || pid == 0)
      continue;
    if (count == room)
      break;
    ids[count++] = DWORD(pid);
  }
  closedir(proc);
  *bytesReturned = count * DWORD(sizeof(DWORD));
  return TRUE;
}

BOOL EnumProcessModules(HANDLE process, HMODULE *modules, DWORD bytes, DWORD *bytesNeeded) {
  if (!PidOf(process) || !bytesNeeded) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (modules && bytes >= sizeof(HMODULE))
    modules[0] = MainModule();
  *bytesNeeded = sizeof(HMODULE);
  return TRUE;
}

DWORD GetModuleFileNameExA(HANDLE process, HMODULE, LPSTR name, DWORD size) {
  const pid_t pid = PidOf(process);
  if (!pid || !name || size == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (pid == getpid())
    return GetModuleFileNameA(nullptr, name, size);
  const std::string host = HostProgramOf(pid);
  const std::string path = host.empty() ? "" : WindowsPath(host);
  if (path.empty()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  const size_t length = path.size() < size ? path.size() : size - 1;
  std::memcpy(name, path.data(), length);
  name[length] = 0;
  return DWORD(length);
}

INT VDMEnumTaskWOWEx(DWORD, TaskEnumProcEx, LPARAM) { return 0; }
} // namespace compat
