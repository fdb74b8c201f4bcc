/*
 * Maps Windows paths to host paths and back over a table of drive letters, each tied to a host
 * folder. The table comes from SetDriveTable or, failing that, is built from environment variables
 * at the first look-up. ResolvePath joins a path with the current directory, cleans it and finds
 * the host name of each part; HostPath and SetCurrentDirectoryA go through it. HostToWindowsLocked
 * does the opposite and also yields the first current directory. The table and the current
 * directory are shared state under pathMutex, which Drives and the functions ending in Locked
 * expect their caller to hold.
 */
#include "backend/paths.h"
#include "win32/handles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {
// Recursive: a path look-up that allocates can refill the block allocator, whose trace
// reads the settings file and so resolves a path again on the same thread.
std::recursive_mutex pathMutex;
std::vector<compat::Drive> drives;
bool drivesSet = false;
std::string currentDirectory; // Windows path, "" until first asked

// The cast to unsigned char matters: toupper is undefined for negative values other than EOF, and
// bytes above 127 are negative where char is signed.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool SameName(const std::string &a, const char *b) {
  size_t n = std::strlen(b);
  if (a.size() != n)
    return false;
  for (size_t i = 0; i < n; ++i)
    if (Upper(a[i]) != Upper(b[i]))
      return false;
  return true;
}

// Creates the folder and its parents by calling mkdir on each longer prefix: "/a/b" gives "/a",
// then "/a/b". Results are ignored, since a prefix that exists already fails harmlessly.
void MakeHostFolders(const std::string &path) {
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/')
      mkdir(path.substr(0, i).c_str(), 0755);
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char *name, const std::string &fallback) {
  const char *value = std::getenv(name);
  return value && *value ? value : fallback;
}

// A lone "/" is kept, because other code compares against it to recognise the host root.
std::string StripTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// "D=cdrom:/path;E=/path"
void AddEnvironmentDrives(std::vector<compat::Drive> &table, const std::string &spec) {
  size_t start = 0;
  while (start < spec.size()) {
    size_t end = spec.find(';', start);
    std::string entry = spec.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? spec.size() : end + 1;
    // The shortest entry accepted is a letter, "=" and one more character; others are skipped
    // without stopping the rest.
    if (entry.size() < 3 || entry[1] != '=' || !std::isalpha(static_cast<unsigned char>(entry[0])))
      continue;
    // Without a known prefix the drive is fixed. "d=cdrom:/mnt/disc/" ends as letter D, type
    // DRIVE_CDROM, folder "/mnt/disc".
    compat::Drive drive{Upper(entry[0]), entry.substr(2), DRIVE_FIXED};
    static const struct {
      const char *prefix;
      UINT type;
    } kinds[] = {{"cdrom:", DRIVE_CDROM}, {"fixed:", DRIVE_FIXED}, {"removable:", DRIVE_REMOVABLE}};
    for (const auto &kind : kinds)
      if (drive.hostPath.rfind(kind.prefix, 0) == 0) {
        drive.type = kind.type;
        drive.hostPath = drive.hostPath.substr(std::strlen(kind.prefix));
      }
    drive.hostPath = StripTrailingSlash(drive.hostPath);
    // Letters stay unique: a later entry replaces an earlier one, the built-in Z and C included.
    std::erase_if(table, [&](const compat::Drive &d) { return d.letter == drive.letter; });
    table.push_back(drive);
  }
}

std::vector<compat::Drive> DefaultDrives() {
  std::string home = EnvOr("HOME", "/tmp");
  std::string cDrive = EnvOr("VOK_C_DRIVE", EnvOr("XDG_DATA_HOME", home + "/.local/share") + "/gamedisc/c");
  std::vector<compat::Drive> table{{'Z', "/", DRIVE_FIXED}, {'C', StripTrailingSlash(cDrive), DRIVE_FIXED}};
  if (const char *spec = std::getenv("VOK_DRIVES"))
    AddEnvironmentDrives(table, spec);
  return table;
}

// Builds the default table on first use and creates the folders of its fixed drives, Z excepted as
// it is the host root. A table given to SetDriveTable skips this, so its folders are not created.
// The reference is good only while pathMutex is held.
std::vector<compat::Drive> &Drives() {
  if (!drivesSet) {
    drives = DefaultDrives();
    drivesSet = true;
    for (const auto &d : drives)
      if (d.type == DRIVE_FIXED && d.letter != 'Z')
        MakeHostFolders(d.hostPath);
  }
  return drives;
}

// Picks the drive with the longest matching root, so a file under C's folder is named on C
// although Z at "/" covers it too. With C at "/data/c", "/data/c/dir/a.txt" loses 8 characters and
// becomes "C:\dir\a.txt". The result is empty when no drive covers the path.
std::string HostToWindowsLocked(const std::string &host) {
  const compat::Drive *best = nullptr;
  for (const auto &d : Drives()) {
    const std::string &root = d.hostPath;
    // The added slash keeps "/data/cd" from counting as inside "/data/c".
    bool under = root == "/" || host == root || host.rfind(root + "/", 0) == 0;
    if (under && (!best || root.size() > best->hostPath.size()))
      best = &d;
  }
  if (!best)
    return "";
  // The min covers a host path equal to the root, where skipping the slash would start past the
  // end of the string.
  std::string rest = best->hostPath == "/" ? host.substr(1) : host.substr(std::min(host.size(), best->hostPath.size() + 1));
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return std::string(1, best->letter) + ":\\" + rest;
}

std::string CurrentDirectoryLocked() {
  if (currentDirectory.empty()) {
    char buffer[4096];
    std::string host = getcwd(buffer, sizeof buffer) ? buffer : "/";
    currentDirectory = HostToWindowsLocked(host);
    // The result must not be empty, as ResolvePath reads its first character as the drive letter.
    if (currentDirectory.empty())
      currentDirectory = "Z:\\";
  }
  return currentDirectory;
}

// The name in `folder` that matches `name` without regard to case; `name` itself when none does.
std::string MatchName(const std::string &folder, const std::string &name) {
  struct stat st;
  std::string exact = folder + "/" + name;
  // An exact match wins over names that differ in case and saves scanning the folder. lstat does
  // not follow links, so a link with a missing target still counts as present.
  if (lstat(exact.c_str(), &st) == 0)
    return name;
  // An empty folder stands for the host root, which is how ResolvePath starts on a drive rooted at
  // "/".
  DIR *dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir)
    return name;
  std::string found = name;
  while (dirent *entry = readdir(dir))
    if (SameName(name, entry->d_name)) {
      found = entry->d_name;
      break;
    }
  closedir(dir);
  return found;
}
} // namespace

namespace compat {
std::optional<Drive> FindDrive(char letter) {
  std::lock_guard<std::recursive_mutex> lock(pathMutex);
  for (const auto &d : Drives())
    if (d.letter == Upper(letter))
      return d;
  return std::nullopt;
}

bool IsHostDirectory(const std::string &hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// With the current directory "C:\games", "sub\..\a.txt" becomes "C:\games\a.txt". The target need
// not exist: a part without a match keeps the spelling given. A null pointer, a network path or an
// unknown drive letter gives nullopt.
std::optional<ResolvedPath> ResolvePath(const char *windowsPath) {
  if (!windowsPath)
    return std::nullopt;
  std::string path = windowsPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  if (path.rfind("\\\\", 0) == 0)
    return std::nullopt; // network paths have no host folder
  std::lock_guard<std::recursive_mutex> lock(pathMutex);
  std::string current = CurrentDirectoryLocked();
  char letter = current[0];
  std::string rest;
  bool hasDrive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  if (hasDrive) {
    letter = Upper(path[0]);
    rest = path.substr(2);
    // "C:x" is relative to the current directory if that is on C; for another drive it starts at
    // that drive's root, since one current directory is kept, not one per drive.
    if (rest.empty() || rest[0] != '\\')
      rest = (letter == current[0] ? current.substr(2) + "\\" : std::string("\\")) + rest;
  } else if (!path.empty() && path[0] == '\\') {
    rest = path;
  } else {
    rest = current.substr(2) + "\\" + path;
  }
  const Drive *drive = nullptr;
  for (const auto &d : Drives())
    if (d.letter == letter)
      drive = &d;
  if (!drive)
    return std::nullopt;

  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('\\', start);
    std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? rest.size() + 1 : end + 1;
    // Doubled backslashes give empty parts, as when the current directory is a root such as "C:\"
    // and another separator is added.
    if (part.empty() || part == ".")
      continue;
    if (part == "..") {
      if (!parts.empty())
        parts.pop_back(); // never above the drive's root
      continue;
    }
    parts.push_back(part);
  }
  // A root of "/" is held as "" so that adding "/" and a name does not give a double slash; the
  // block for empty parts puts it back.
  ResolvedPath out{*drive, std::string(1, letter) + ":", drive->hostPath == "/" ? "" : drive->hostPath};
  for (const auto &part : parts) {
    out.windowsPath += "\\" + part;
    // Each part is looked up in the host folder found so far, so case differences are settled from
    // the root downwards.
    out.hostPath += "/" + MatchName(out.hostPath, part);
  }
  if (parts.empty()) {
    out.windowsPath += "\\";
    if (out.hostPath.empty())
      out.hostPath = "/";
  }
  return out;
}

void SetDriveTable(std::vector<Drive> table) {
  std::lock_guard<std::recursive_mutex> lock(pathMutex);
  for (auto &d : table) {
    d.letter = Upper(d.letter);
    d.hostPath = StripTrailingSlash(d.hostPath);
  }
  // An empty table clears the flag, so the next look-up builds the defaults again. The flag must
  // be read before the table is moved from.
  drivesSet = !table.empty();
  drives = std::move(table);
  // The old directory may name a drive that is gone; the next request derives it again from the
  // host's working directory.
  currentDirectory.clear();
}

std::vector<Drive> GetDriveTable() {
  std::lock_guard<std::recursive_mutex> lock(pathMutex);
  return Drives();
}

std::string HostPath(const char *windowsPath) {
  auto resolved = ResolvePath(windowsPath);
  return resolved ? resolved->hostPath : std::string();
}

std::string WindowsPath(const std::string &hostPath) {
  std::lock_guard<std::recursive_mutex> lock(pathMutex);
  return HostToWindowsLocked(hostPath);
}
} // namespace compat

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  std::string current;
  {
    std::lock_guard<std::recursive_mutex> lock(pathMutex);
    current = CurrentDirectoryLocked();
  }
  // The buffer needs room for the terminator: "C:\dir" has 6 characters, so a size of 6 returns 7,
  // the size needed, and writes nothing. On success the count is 6, without the terminator.
  if (!buffer || size <= current.size())
    return static_cast<DWORD>(current.size() + 1);
  std::memcpy(buffer, current.c_str(), current.size() + 1);
  return static_cast<DWORD>(current.size());
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  auto resolved = compat::ResolvePath(path);
  if (!resolved || !compat::IsHostDirectory(resolved->hostPath)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  std::string windows = resolved->windowsPath;
  // A drive root such as "C:\" is three characters long and keeps its backslash.
  if (windows.size() > 3 && windows.back() == '\\')
    windows.pop_back();
  std::lock_guard<std::recursive_mutex> lock(pathMutex);
  currentDirectory = windows;
  return TRUE;
}
