/*
 * Finds the synchronisation software's folder in the registry, builds a quoted command line for
 * its "CEAppMgr.exe" and runs it on one package. The registry key alone answers whether the
 * software is there; the folder value below it is read only when a package is to be started. The
 * start blocks the caller until the manager ends, repainting the launcher meanwhile, so packages
 * handed over in a row are installed one after another.
 */
#include "discstart/handheldinstall.h"
#include "discstart/DiscstartShell.h"
#include "discstart/programstart.h"
#include "win32/process.h"
#include "win32/registry.h"

#include <string>

namespace {
const char *const kCeServices = "SOFTWARE\\Microsoft\\Windows CE Services";

// The buffer is zeroed and one byte is held back from the size, so the text ends in a null even if
// the registry data has none. An empty value counts as a failure, which lets RunCeAppManager look
// at the folder's last character without a test.
bool ReadInstalledDir(std::string &folder) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCeServices, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return false;
  char value[2048] = {};
  DWORD size = sizeof value - 1, type = REG_NONE;
  const LONG rc = RegQueryValueExA(key, "InstalledDir", nullptr, &type, reinterpret_cast<BYTE *>(value), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ || !value[0])
    return false;
  folder = value;
  return true;
}

std::string LauncherFolder() {
  char module[1024] = {};
  const DWORD n = GetModuleFileNameA(nullptr, module, sizeof module);
  // A length equal to the buffer size means that the path was cut off, so it is dropped.
  if (n == 0 || n >= sizeof module)
    return "";
  std::string folder = module;
  // The + 1 keeps the trailing backslash. Without any backslash, npos + 1 wraps to 0 and the
  // result is empty.
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// One word of a command line, whole whatever it holds.
std::string Quoted(const std::string &word) {
  std::string out = "\"";
  // Backslashes are held back and counted, since their number in the output depends on what
  // follows them: they stay as they are before an ordinary character and are doubled before a
  // quote.
  size_t slashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++slashes;
      continue;
    }
    out.append(c == '"' ? slashes * 2 + 1 : slashes, '\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, '\\');
  return out + "\"";
}
} // namespace

// Tests just that the key opens. RunCeAppManager can still fail afterwards, when "InstalledDir" is
// missing or empty.
bool IsCeServicesInstalled() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCeServices, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

// True means that the manager was started and the wait is over; its exit code is not read, so a
// cancelled installation looks the same as a finished one.
bool RunCeAppManager(const char *file) {
  std::string folder;
  if (!file || !*file || !ReadInstalledDir(folder))
    return false;
  std::string package = file;
  // Three cases: "D:\a.cab" stays as it is, "a.cab" gets the launcher's folder in front, and
  // ".\a.cab" stays relative to the current folder but must not climb out of it.
  if (!(package.size() > 1 && package[1] == ':') && package[0] != '.')
    package = LauncherFolder() + package;
  else if (package[0] == '.' && !StaysInFolder(file))
    return false;
  if (folder.back() != '\\')
    folder += '\\';
  const std::string program = folder + "CEAppMgr.exe";
  std::string line = Quoted(program) + " " + Quoted(package); // the manager gets [program, package]
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  PROCESS_INFORMATION info{};
  // The program goes in as a separate argument too, so Windows need not pick it out of the command
  // line. That line must be writable, hence data() on a non-const string.
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                      &startup, &info))
    return false;
  CloseHandle(info.hThread);
  // Wakes four times a second to repaint. A result other than a timeout ends the loop, a failed
  // wait included.
  do
    RedrawMainWindow(); // input waits meanwhile
  while (WaitForSingleObject(info.hProcess, 250) == WAIT_TIMEOUT);
  CloseHandle(info.hProcess);
  RedrawMainWindow();
  return true;
}
