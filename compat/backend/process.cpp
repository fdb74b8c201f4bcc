#include "win32/process.h"
#include "backend/kernel_object.h"
#include "backend/opener_watch.h"
#include "backend/paths.h"
#include "backend/small_thread.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/registry.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern char **environ;

namespace {
std::mutex processMutex;
std::string moduleFileOverride;
std::function<intptr_t(const std::string &, const std::string &)> shellOpener;

// A started program: signalled once it has ended. A thread of its own waits for that end,
// so the child is reaped as soon as it ends, whether its handles are still open or long
// closed; the thread holds a reference, so the exit code stays for the handles left. Only
// without that thread do waits and the last handle look for the end themselves.
class Process : public compat::KernelObject {
public:
  explicit Process(pid_t pid) : pid_(pid) {}
  ~Process() override { Reap(WNOHANG); }

  void WatchEnd() {
    AddRef();
    watched_ = true;
    if (!compat::StartSmallThread([this] {
          Reap(0);
          Signal(true);
          Release();
        })) {
      watched_ = false;
      Release();
    }
  }

  bool IsSignalledLocked() const override { return watched_ ? KernelObject::IsSignalledLocked() : Reap(WNOHANG); }
  bool PollsLocked() const override { return !watched_; }

  DWORD ExitCode() const { return (watched_ ? done_.load() : Reap(WNOHANG)) ? exitCode_ : STILL_ACTIVE; }

private:
  // options: WNOHANG to look, 0 to wait for the end.
  bool Reap(int options) const {
    std::lock_guard<std::mutex> lock(reapMutex_);
    if (done_)
      return true;
    int status = 0;
    pid_t reaped;
    while ((reaped = waitpid(pid_, &status, options)) < 0 && errno == EINTR) {
    }
    if (reaped == 0 || (reaped < 0 && options == WNOHANG))
      return false;
    // Gone without a status (reaped elsewhere) counts as ended with 0.
    exitCode_ = reaped < 0 ? 0 : WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : 0xC0000005u;
    done_ = true;
    return true;
  }

  pid_t pid_;
  std::atomic<bool> watched_{false};
  mutable std::mutex reapMutex_;
  mutable std::atomic<bool> done_{false};
  mutable DWORD exitCode_ = 0;
};

// The started program's main thread: only ever closed.
class ProcessThread : public compat::KernelObject {};

std::string DefaultModuleFile() {
  if (const char *host = std::getenv("VOK_MODULE_FILE"); host && *host)
    return compat::WindowsPath(host);
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0)
    return "";
  buffer[n] = 0;
  return compat::WindowsPath(buffer);
}

// The host program for a Windows program path: "name.exe" may be a host program "name".
std::string HostProgram(const std::string &windowsProgram) {
  std::string host = compat::HostPath(windowsProgram.c_str());
  if (host.empty() || access(host.c_str(), X_OK) == 0)
    return host;
  if (host.size() > 4 && strcasecmp(host.c_str() + host.size() - 4, ".exe") == 0) {
    std::string bare = host.substr(0, host.size() - 4);
    if (access(bare.c_str(), X_OK) == 0)
      return bare;
  }
  return host;
}

// Whether the file is a script that the host runs through its interpreter.
bool IsScript(const std::string &hostPath) {
  FILE *file = std::fopen(hostPath.c_str(), "rb");
  if (!file)
    return false;
  char start[2] = {};
  bool script = std::fread(start, 1, 2, file) == 2 && start[0] == '#' && start[1] == '!';
  std::fclose(file);
  return script;
}

// A started program sees our drives; the module file named for us is not its own. A script
// is named by its own file, since its process runs the interpreter.
std::vector<std::string> ChildEnvironment(const std::string &hostProgram) {
  std::vector<std::string> env;
  for (char **e = environ; e && *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("VOK_MODULE_FILE=", 0) != 0 && entry.rfind("VOK_DRIVES=", 0) != 0 &&
        entry.rfind("VOK_C_DRIVE=", 0) != 0)
      env.push_back(entry);
  }
  std::string drives;
  for (const compat::Drive &d : compat::GetDriveTable()) {
    if (d.letter == 'C')
      env.push_back("VOK_C_DRIVE=" + d.hostPath);
    const char *kind = d.type == DRIVE_CDROM ? "cdrom:" : d.type == DRIVE_REMOVABLE ? "removable:" : "";
    drives += (drives.empty() ? "" : ";") + std::string(1, d.letter) + "=" + kind + (d.hostPath.empty() ? "/" : d.hostPath);
  }
  env.push_back("VOK_DRIVES=" + drives);
  if (!hostProgram.empty() && IsScript(hostProgram))
    env.push_back("VOK_MODULE_FILE=" + hostProgram);
  return env;
}

// output: where the program's standard output and error go (-1: ours).
bool Spawn(const std::string &program, const std::vector<std::string> &args, const std::string &directory,
           bool searchPath, bool detached, pid_t *pid, int output = -1) {
  std::vector<char *> argv;
  for (const auto &a : args)
    argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!directory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, output, 2);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (detached)
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  const std::vector<std::string> env = ChildEnvironment(searchPath ? "" : program);
  std::vector<char *> envp;
  for (const auto &e : env)
    envp.push_back(const_cast<char *>(e.c_str()));
  envp.push_back(nullptr);
  int rc = searchPath ? posix_spawnp(pid, program.c_str(), &actions, &attributes, argv.data(), envp.data())
                      : posix_spawn(pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0;
}

// The default value of a key under HKEY_CLASSES_ROOT.
std::string ClassDefault(const std::string &subKey) {
  std::vector<WCHAR> name(subKey.begin(), subKey.end());
  name.push_back(0);
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, name.data(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return "";
  WCHAR data[1024] = {};
  DWORD size = sizeof data - sizeof(WCHAR), type = 0;
  bool ok = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE *>(data), &size) == ERROR_SUCCESS &&
            type == REG_SZ;
  RegCloseKey(key);
  std::string value;
  for (DWORD i = 0; ok && i < size / sizeof(WCHAR) && data[i]; ++i)
    value.push_back(static_cast<char>(data[i] < 0x100 ? data[i] : '?'));
  return value;
}

// Starts an opener with its output in a pipe and has its end watched; false when it cannot
// start.
bool StartOpener(const std::string &program, const std::vector<std::string> &args, bool searchPath, HWND owner,
                 const std::string &target) {
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0)
    return false;
  pid_t pid;
  const bool started = Spawn(program, args, "", searchPath, !searchPath, &pid, pipe[1]);
  close(pipe[1]);
  if (!started) {
    close(pipe[0]);
    return false;
  }
  compat::WatchOpener(pid, pipe[0], owner, target);
  return true;
}

// Opens an address with the open command registered for its scheme, else for ".html"
// pages; the address takes the place of "%1" as one argument. -1 when none is registered.
intptr_t OpenWithRegisteredBrowser(HWND owner, const std::string &address) {
  std::string scheme = address.substr(0, address.find(':'));
  std::string command = ClassDefault(scheme + "\\shell\\open\\command");
  if (command.empty()) {
    std::string pageClass = ClassDefault(".html");
    if (!pageClass.empty())
      command = ClassDefault(pageClass + "\\shell\\open\\command");
  }
  std::vector<std::string> words = compat::SplitCommandLine(command);
  if (words.empty())
    return -1;
  bool placed = false;
  for (size_t i = 1; i < words.size(); ++i)
    if (words[i] == "%1")
      words[i] = address, placed = true;
  if (!placed)
    words.push_back(address);
  std::string host = HostProgram(words[0]);
  if (host.empty() || access(host.c_str(), X_OK) != 0 || !StartOpener(host, words, false, owner, address))
    return ERROR_FILE_NOT_FOUND;
  return 42;
}

intptr_t DesktopOpen(HWND owner, const std::string &operation, const std::string &target) {
  if (!operation.empty() && operation != "open")
    return SE_ERR_NOASSOC;
  bool address = target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0;
  std::string what = address ? target : compat::HostPath(target.c_str());
  if (what.empty())
    return ERROR_FILE_NOT_FOUND;
  if (address) {
    if (intptr_t opened = OpenWithRegisteredBrowser(owner, target); opened > 32)
      return opened;
    else if (opened >= 0) {
      compat::ReportNotOpened(owner, target);
      return opened;
    }
  }
  if (!StartOpener("xdg-open", {"xdg-open", what}, true, owner, target)) {
    OutputDebugStringA(("ShellExecute: the desktop opener xdg-open cannot be started for " + what + "\n").c_str());
    compat::ReportNotOpened(owner, target);
    return SE_ERR_NOASSOC;
  }
  return 42;
}
} // namespace

DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size) {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(processMutex);
    path = moduleFileOverride;
  }
  if (path.empty())
    path = DefaultModuleFile();
  if (path.empty() || !buffer || size == 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  if (path.size() >= size) { // cut to fit, as the system does
    std::memcpy(buffer, path.c_str(), size - 1);
    buffer[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(intptr_t(-1)); }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

DWORD GetPriorityClass(HANDLE) { return NORMAL_PRIORITY_CLASS; }

void GetStartupInfoA(LPSTARTUPINFOA info) {
  if (!info)
    return;
  std::memset(info, 0, sizeof *info);
  info->cb = sizeof *info;
  info->wShowWindow = SW_SHOWNORMAL;
}

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, void *, void *, BOOL, DWORD creationFlags, LPVOID,
                    LPCSTR currentDirectory, LPSTARTUPINFOA, LPPROCESS_INFORMATION info) {
  std::vector<std::string> args = compat::SplitCommandLine(commandLine ? commandLine : "");
  std::string program = applicationName ? applicationName : (args.empty() ? "" : args[0]);
  if (program.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (args.empty())
    args.push_back(program);
  std::string host = HostProgram(program);
  if (host.empty() || access(host.c_str(), X_OK) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // Without a folder the program starts in ours, the current directory of the Windows paths.
  std::string directory = compat::HostPath(currentDirectory ? currentDirectory : ".");
  pid_t pid;
  if (!Spawn(host, args, directory, false, (creationFlags & DETACHED_PROCESS) != 0, &pid)) {
    SetLastError(ERROR_BAD_FORMAT);
    return FALSE;
  }
  auto *started = new Process(pid);
  HANDLE process = started->Publish();
  started->WatchEnd();
  HANDLE thread = (new ProcessThread)->Publish();
  if (info)
    *info = {process, thread, static_cast<DWORD>(pid), static_cast<DWORD>(pid)};
  else {
    CloseHandle(thread);
    CloseHandle(process);
  }
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
  auto *p = dynamic_cast<Process *>(compat::KernelObject::FromHandle(process));
  if (!p || !exitCode) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = p->ExitCode();
  return TRUE;
}

DWORD WaitForInputIdle(HANDLE process, DWORD) {
  if (!dynamic_cast<Process *>(compat::KernelObject::FromHandle(process))) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return 0;
}

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR, INT) {
  std::function<intptr_t(const std::string &, const std::string &)> opener;
  {
    std::lock_guard<std::mutex> lock(processMutex);
    opener = shellOpener;
  }
  std::string op = operation ? operation : "open";
  std::string target = file ? file : "";
  intptr_t result = opener ? opener(op, target) : DesktopOpen(owner, op, target);
  return reinterpret_cast<HINSTANCE>(result);
}

namespace compat {
void SetModuleFileName(const std::string &windowsPath) {
  std::lock_guard<std::mutex> lock(processMutex);
  moduleFileOverride = windowsPath;
}

void SetShellOpener(std::function<intptr_t(const std::string &, const std::string &)> opener) {
  std::lock_guard<std::mutex> lock(processMutex);
  shellOpener = std::move(opener);
}

// The system's rules: blanks separate words; double quotes group; 2n backslashes before a
// quote give n backslashes and the quote toggles, 2n+1 give n and a literal quote; other
// backslashes are literal; "" inside quotes gives a quote.
std::vector<std::string> SplitCommandLine(const std::string &line) {
  std::vector<std::string> words;
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
      ++i;
    if (i >= n)
      break;
    std::string word;
    bool quoted = false;
    for (; i < n; ++i) {
      char c = line[i];
      if (c == '\\') {
        size_t slashes = 0;
        while (i < n && line[i] == '\\')
          ++slashes, ++i;
        if (i < n && line[i] == '"') {
          word.append(slashes / 2, '\\');
          if (slashes % 2) {
            word += '"';
            continue;
          }
          --i; // the quote is handled by the next turn
          continue;
        }
        word.append(slashes, '\\');
        --i;
        continue;
      }
      if (c == '"') {
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          word += '"';
          ++i;
          continue;
        }
        quoted = !quoted;
        continue;
      }
      if (!quoted && (c == ' ' || c == '\t'))
        break;
      word += c;
    }
    words.push_back(word);
  }
  return words;
}
} // namespace compat
