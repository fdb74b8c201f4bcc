/*
 * Turns registry entries into product folders and starts things from there, from the current
 * folder or from a disc. The lookups all end in ReadFolder, which fixes the form of a folder so
 * that callers can append a file name directly. Paths are checked with StaysInFolder before they
 * are joined or started, and where a folder is put in front, a path with a drive is refused too.
 * Programs are started without waiting for them, so true means started, not finished.
 */
#include "discstart/programstart.h"
#include "common/CopyText.h"
#include "win32/fileio.h"
#include "win32/files.h"
#include "win32/process.h"
#include "win32/registry.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

namespace {
// Size of the folder buffers, terminator included. Callers of the lookups must supply at least
// this much, as ReadFolder is not told the real size.
const DWORD kFolderBytes = 300;

// Writes to the folder only on success. Just plain string values are taken; an expandable string
// (REG_EXPAND_SZ) fails.
bool ReadFolder(const std::string &key, const char *valueName, char *folder) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
    return false;
  char value[kFolderBytes] = {};
  DWORD size = sizeof value - 1, type = REG_NONE;
  const LONG rc = RegQueryValueExA(handle, valueName, nullptr, &type, reinterpret_cast<BYTE *>(value), &size);
  RegCloseKey(handle);
  if (rc != ERROR_SUCCESS || type != REG_SZ)
    return false;
  std::string text(value);
  if (text.empty() || text.back() != '\\')
    text += '\\';
  // The added backslash can make the text one character too long. 298 characters without one
  // become 299, which just fits with the terminator.
  if (text.size() >= kFolderBytes)
    return false;
  std::memcpy(folder, text.c_str(), text.size() + 1);
  return true;
}

// The first character is tested before the second is read, so an empty path is not read past its
// end.
bool HasDrive(const char *path) { return path[0] && path[1] == ':'; }

// No command line is given, so the program gets no arguments. A null directory lets it inherit the
// launcher's current folder. Closing the two handles does not end the process.
bool Start(const std::string &program, const char *directory) {
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, directory,
                      &startup, &info))
    return false;
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return true;
}

// The path itself with a drive, else relative to the current folder.
bool StartFromHere(const char *path) {
  if (!path || !*path || !StaysInFolder(path))
    return false;
  return Start(HasDrive(path) ? std::string(path) : ".\\" + std::string(path), nullptr);
}

// Opens the file instead of asking for its attributes, so the disc must really be able to deliver
// it.
bool FileReadable(const std::string &path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return false;
  CloseHandle(file);
  return true;
}
} // namespace

// A path with a drive passes unchecked, so callers that want a relative path must test HasDrive as
// well. A leading slash fails, which covers network paths too.
bool StaysInFolder(const char *path) {
  if (!path)
    return false;
  if (HasDrive(path))
    return true;
  if (path[0] == '\\' || path[0] == '/')
    return false;
  // Folders below the start, counted part by part: "a\..\b" goes 1, 0, 1 and passes, while
  // "a\..\..\b" goes 1, 0, -1 and fails at once. Empty parts and "." leave the count alone.
  int depth = 0;
  std::string part;
  for (const char *p = path;; ++p) {
    // The terminator is handled like a separator, so that the last part is counted before the loop
    // returns.
    if (*p == '\\' || *p == '/' || !*p) {
      if (part == "..")
        --depth;
      else if (!part.empty() && part != ".")
        ++depth;
      if (depth < 0)
        return false;
      part.clear();
      if (!*p)
        return true;
    } else {
      part += *p;
    }
  }
}

// Splits at the last backslash: "SOFTWARE\Shop\Folder" reads the value "Folder" of the key
// "SOFTWARE\Shop". A path that ends in a backslash reads the key's default value.
bool GetRegistryFolder(char *folder, const char *path) {
  const std::string whole = path ? path : "";
  const size_t slash = whole.rfind('\\');
  if (slash == std::string::npos)
    return false;
  return ReadFolder(whole.substr(0, slash), whole.c_str() + slash + 1, folder);
}

bool GetSetupDirectory(char *folder, const char *name) {
  return name && ReadFolder(std::string("SOFTWARE\\Lundar\\Setup\\") + name, "Directory", folder);
}

bool GetAppPath(char *folder, const char *name) {
  return name && ReadFolder(std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + name, "Path",
                            folder);
}

// A backslash marks a full registry path. A plain name is looked up as a product's setup key first
// and, if that gives no folder, under App Paths.
bool GetProductFolder(char *folder, const char *registry) {
  if (!registry || !*registry)
    return false;
  if (std::strchr(registry, '\\'))
    return GetRegistryFolder(folder, registry);
  return GetSetupDirectory(folder, registry) || GetAppPath(folder, registry);
}

// The buffer is filled by the last test of the condition, so it may be read only after all of them
// have passed.
bool FindProgram(const char *registry, const char *exeName) {
  char folder[kFolderBytes];
  if (!exeName || !*exeName || !StaysInFolder(exeName) || HasDrive(exeName) || !GetProductFolder(folder, registry))
    return false;
  return GetFileAttributesA((std::string(folder) + exeName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The product's folder is also made the program's current folder, so that it finds its own files
// by relative names.
bool RunProgramInFolder(const char *registry, const char *file) {
  char folder[kFolderBytes];
  if (!file || !*file || !StaysInFolder(file) || HasDrive(file) || !GetProductFolder(folder, registry))
    return false;
  return Start(std::string(folder) + file, folder);
}

bool RunCommand(const char *path) { return StartFromHere(path); }

// Tries the installer as given first and searches the disc drives only if that does not start. The
// search needs a relative installer and an ident file, whose presence tells the right disc from
// others.
bool FindInstallerOnCd(const char *installer, const char *identFile) {
  if (!installer || !*installer || !StaysInFolder(installer))
    return false;
  if (StartFromHere(installer))
    return true;
  if (HasDrive(installer) || !identFile || !*identFile || !StaysInFolder(identFile) || HasDrive(identFile))
    return false;
  SetErrorMode(SEM_FAILCRITICALERRORS); // empty drives raise no box
  for (char letter = 'c'; letter <= 'y'; ++letter) {
    const std::string root = std::string(1, letter) + ":\\";
    // The drive type is asked first, so the ident file is looked for on disc drives alone.
    if (GetDriveTypeA(root.c_str()) != DRIVE_CDROM || !FileReadable(root + identFile))
      continue;
    // The first disc with the ident file decides: with it on e:, "setup.exe" is started as
    // "e:\setup.exe", and a failure there is final.
    return Start(root + installer, nullptr);
  }
  return false;
}

bool OpenDocumentOrUrl(HWND window, const char *target) {
  if (!target || !*target)
    return false;
  std::string what;
  // Whatever begins with "http" must go on as a full web address, in upper or lower case;
  // "httpnotes.txt" is therefore refused. Other targets are taken as files below the current
  // folder.
  if (strncasecmp(target, "http", 4) == 0) {
    if (strncasecmp(target, "http://", 7) != 0 && strncasecmp(target, "https://", 8) != 0)
      return false;
    what = target;
  } else {
    if (!StaysInFolder(target) || HasDrive(target))
      return false;
    // The shell gets a full path. GetCurrentDirectoryA returns the size it needs when the buffer
    // is too small, so a large result is a failure as well.
    char current[261] = {};
    const DWORD n = GetCurrentDirectoryA(sizeof current, current);
    if (n == 0 || n >= sizeof current)
      return false;
    what = current;
    if (what.back() != '\\')
      what += '\\';
    what += target;
  }
  const auto result = reinterpret_cast<intptr_t>(ShellExecuteA(window, nullptr, what.c_str(), nullptr, nullptr,
                                                               SW_SHOWNORMAL));
  // ShellExecuteA reports success with a value above 32; smaller values are error codes.
  return result > 32;
}
