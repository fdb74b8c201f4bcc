// The registry as a text file, one section per key:
//   [HKEY_LOCAL_MACHINE\Software\Maker\Key]
//   @=dword:00000001
//   "prefs"=hex:01,ff
//   "Directory"="C:\\Games"
// Lines that do not parse are skipped, so a damaged file loses only what is damaged.
// Programs sharing the C: drive share the file: every operation holds its lock file
// (flock), reads the file again when it changed, and a change rewrites it at once through
// a synced temporary file, so no program's values are lost to another's older copy.
#include "win32/registry.h"

#include "backend/paths.h"
#include "backend/utf16.h"
#include "backend/whole_files.h"

#include "common/LittleEndian.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Value {
  std::string name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};
struct Key {
  std::string path; // as first written
  std::map<std::string, Value> values; // by lower-case name
};

const struct {
  HKEY handle;
  const char *name;
} kRoots[] = {{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
              {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
              {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
              {HKEY_USERS, "HKEY_USERS"}};

std::mutex registryMutex;
bool loaded = false;
bool unreadable = false; // the file exists but cannot be read: no change may replace it
std::string loadedFrom;
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  long seconds = 0, nanoseconds = 0;
  bool operator==(const FileStamp &) const = default;
};
FileStamp loadedStamp;
std::map<std::string, Key> keys;       // by lower-case full path
std::map<HKEY, std::string> openKeys;  // handle -> lower-case full path
ULONG_PTR nextHandle = 0x1000;

std::string Lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z')
      c = char(c - 'A' + 'a');
  return s;
}

// "a\\b\" -> "a\b": no empty parts.
std::string CleanSubPath(const std::string &sub) {
  std::string out, part;
  for (size_t i = 0; i <= sub.size(); ++i) {
    if (i == sub.size() || sub[i] == '\\') {
      if (!part.empty())
        out += (out.empty() ? "" : "\\") + part;
      part.clear();
    } else {
      part += sub[i];
    }
  }
  return out;
}

void Load();
LONG Save();

// The key's full path as written, or empty for an unknown handle.
std::string BasePath(HKEY key) {
  for (const auto &root : kRoots)
    if (root.handle == key)
      return root.name;
  auto found = openKeys.find(key);
  if (found == openKeys.end())
    return {};
  auto k = keys.find(found->second);
  return k == keys.end() ? found->second : k->second.path;
}

Key *Create(const std::string &fullPath) {
  // Ancestors first, so every key's parent exists.
  std::string path;
  Key *key = nullptr;
  size_t start = 0;
  while (start <= fullPath.size()) {
    size_t end = fullPath.find('\\', start);
    if (end == std::string::npos)
      end = fullPath.size();
    path = fullPath.substr(0, end);
    Key &k = keys[Lower(path)];
    if (k.path.empty())
      k.path = path;
    key = &k;
    start = end + 1;
  }
  return key;
}

HKEY NewHandle(const std::string &fullPath) {
  HKEY handle = reinterpret_cast<HKEY>(nextHandle++);
  openKeys[handle] = Lower(fullPath);
  return handle;
}

Key *Opened(HKEY handle, LONG &error) {
  for (const auto &root : kRoots)
    if (root.handle == handle)
      return Create(root.name);
  auto found = openKeys.find(handle);
  if (found == openKeys.end()) {
    error = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  auto key = keys.find(found->second);
  if (key == keys.end()) {
    error = ERROR_KEY_DELETED;
    return nullptr;
  }
  return &key->second;
}

std::string ValueName(const WCHAR *name) { return name ? compat::Utf16ToUtf8(name) : std::string(); }

// File text of a value's data.
std::string Escape(const std::string &s) {
  std::string out;
  for (char c : s)
    out += (c == '\\' || c == '"') ? std::string("\\") + c : std::string(1, c);
  return out;
}

std::string Format(const Value &v) {
  char buffer[16];
  if (v.type == REG_DWORD && v.data.size() == 4) {
    DWORD d = GetLE32(v.data.data());
    std::snprintf(buffer, sizeof buffer, "dword:%08x", d);
    return buffer;
  }
  if (v.type == REG_SZ) {
    std::vector<WCHAR> units;
    for (size_t i = 0; i + 1 < v.data.size(); i += 2)
      units.push_back(WCHAR(GetLE16(&v.data[i])));
    while (!units.empty() && units.back() == 0)
      units.pop_back();
    return "\"" + Escape(compat::Utf16ToUtf8(units.data(), int(units.size()))) + "\"";
  }
  std::string out = v.type == REG_BINARY ? "hex:" : "hex(" + std::to_string(v.type) + "):";
  for (size_t i = 0; i < v.data.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%s%02x", i ? "," : "", v.data[i]);
    out += buffer;
  }
  return out;
}

bool ParseQuoted(const std::string &line, size_t &at, std::string &out) {
  if (at >= line.size() || line[at] != '"')
    return false;
  for (++at; at < line.size(); ++at) {
    if (line[at] == '"') {
      ++at;
      return true;
    }
    if (line[at] == '\\' && at + 1 < line.size())
      ++at;
    out += line[at];
  }
  return false;
}

bool ParseHexBytes(const std::string &text, std::vector<BYTE> &out) {
  size_t at = 0;
  while (at < text.size()) {
    char *end = nullptr;
    unsigned long b = std::strtoul(text.c_str() + at, &end, 16);
    size_t used = size_t(end - (text.c_str() + at));
    if (used == 0 || used > 2 || b > 0xFF)
      return false;
    out.push_back(BYTE(b));
    at += used;
    if (at < text.size() && text[at++] != ',')
      return false;
  }
  return true;
}

bool ParseValue(const std::string &line, Value &v) {
  size_t at = 0;
  if (line.compare(0, 2, "@=") == 0) {
    at = 1;
  } else if (!ParseQuoted(line, at, v.name)) {
    return false;
  }
  if (at >= line.size() || line[at++] != '=')
    return false;
  std::string rest = line.substr(at);
  if (rest.compare(0, 6, "dword:") == 0 && rest.size() == 14) {
    std::vector<BYTE> be;
    if (!ParseHexBytes(rest.substr(6, 2) + "," + rest.substr(8, 2) + "," + rest.substr(10, 2) + "," +
                           rest.substr(12, 2),
                       be))
      return false;
    v.type = REG_DWORD;
    v.data = {be[3], be[2], be[1], be[0]};
    return true;
  }
  if (rest.compare(0, 4, "hex:") == 0) {
    v.type = REG_BINARY;
    return ParseHexBytes(rest.substr(4), v.data);
  }
  if (rest.compare(0, 4, "hex(") == 0) {
    size_t close = rest.find("):");
    if (close == std::string::npos)
      return false;
    v.type = DWORD(std::strtoul(rest.c_str() + 4, nullptr, 10));
    return ParseHexBytes(rest.substr(close + 2), v.data);
  }
  std::string text;
  size_t q = 0;
  if (!ParseQuoted(rest, q, text) || q != rest.size())
    return false;
  v.type = REG_SZ;
  for (WCHAR u : compat::Utf8ToUtf16(text))
    v.data.push_back(BYTE(u)), v.data.push_back(BYTE(u >> 8));
  v.data.push_back(0), v.data.push_back(0);
  return true;
}

bool KnownRoot(const std::string &path) {
  std::string root = Lower(path.substr(0, path.find('\\')));
  for (const auto &r : kRoots)
    if (Lower(r.name) == root)
      return true;
  return false;
}

FileStamp StampOf(const std::string &path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    return {};
  return {st.st_dev, st.st_ino, st.st_size, long(st.st_mtim.tv_sec), long(st.st_mtim.tv_nsec)};
}

void Parse(const std::string &text) {
  Key *current = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      std::string keyPath = CleanSubPath(line.substr(1, line.size() - 2));
      current = KnownRoot(keyPath) ? Create(keyPath) : nullptr;
    } else if (Value v; current && ParseValue(line, v)) {
      current->values[Lower(v.name)] = v;
    }
  }
}

// Reads the file again when another program (or anything) replaced it since.
void Load() {
  std::string path = compat::RegistryFilePath();
  FileStamp stamp = StampOf(path);
  if (loaded && path == loadedFrom && stamp == loadedStamp)
    return;
  keys.clear();
  loaded = true;
  loadedFrom = path;
  loadedStamp = stamp;
  std::string text;
  compat::ReadResult result = compat::ReadWholeHostFile(path, text);
  unreadable = result == compat::ReadResult::kUnreadable;
  if (result == compat::ReadResult::kRead)
    Parse(text);
}

void MakeFolders(const std::string &path) {
  for (size_t at = 1; (at = path.find('/', at)) != std::string::npos; ++at)
    ::mkdir(path.substr(0, at).c_str(), 0755);
}

// Held while the file is read and written, across the programs that share it.
class FileLock {
public:
  FileLock() {
    std::string path = compat::RegistryFilePath() + ".lock";
    MakeFolders(path);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FileLock() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

private:
  int fd_ = -1;
};

std::string Text() {
  std::string out;
  for (const auto &[lower, key] : keys) {
    out += "[" + key.path + "]\n";
    for (const auto &[name, value] : key.values)
      out += (value.name.empty() ? "@" : "\"" + Escape(value.name) + "\"") + "=" + Format(value) + "\n";
  }
  return out;
}

// ERROR_SUCCESS, or why the file could not be replaced; then it is read again next time,
// so the change that was not saved is not reported either.
LONG Save() {
  std::string path = compat::RegistryFilePath();
  if (unreadable)
    return ERROR_ACCESS_DENIED;
  MakeFolders(path);
  if (int error = compat::ReplaceHostFile(path, Text())) {
    loaded = false;
    return LONG(compat::WriteErrorCode(error));
  }
  loadedStamp = StampOf(path);
  return ERROR_SUCCESS;
}

// Runs an operation on an open key, under the locks and with the file read; a change
// the operation reports (`changed`) is saved before the lock is given up.
template <class Operation> LONG WithKey(HKEY key, Operation operation) {
  std::lock_guard<std::mutex> lock(registryMutex);
  FileLock fileLock;
  Load();
  LONG error = ERROR_SUCCESS;
  Key *k = Opened(key, error);
  if (!k)
    return error;
  bool changed = false;
  error = operation(*k, changed);
  return error == ERROR_SUCCESS && changed ? Save() : error;
}

LONG OpenOrCreate(HKEY key, const WCHAR *subKey, PHKEY result, bool create, LPDWORD disposition) {
  if (!result)
    return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  return WithKey(key, [&](Key &base, bool &) -> LONG {
    std::string sub = CleanSubPath(ValueName(subKey));
    std::string full = sub.empty() ? base.path : base.path + "\\" + sub;
    bool exists = keys.count(Lower(full)) != 0;
    if (!exists && !create)
      return ERROR_FILE_NOT_FOUND;
    if (!exists) {
      Create(full);
      if (LONG error = Save())
        return error;
    }
    if (disposition)
      *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = NewHandle(full);
    return ERROR_SUCCESS;
  });
}
} // namespace

namespace compat {
std::string RegistryFilePath() {
  std::optional<compat::Drive> c = compat::FindDrive('C');
  return (c ? c->hostPath : std::string("/tmp")) + "/registry.txt";
}

void ReloadRegistry() {
  std::lock_guard<std::mutex> lock(registryMutex);
  loaded = false;
  keys.clear();
}
} // namespace compat

LONG RegOpenKeyExW(HKEY key, const WCHAR *subKey, DWORD, REGSAM, PHKEY result) {
  return OpenOrCreate(key, subKey, result, false, nullptr);
}

LONG RegCreateKeyExW(HKEY key, const WCHAR *subKey, DWORD, WCHAR *, DWORD, REGSAM, void *, PHKEY result,
                     LPDWORD disposition) {
  return OpenOrCreate(key, subKey, result, true, disposition);
}

LONG RegQueryValueExW(HKEY key, const WCHAR *name, LPDWORD, LPDWORD type, BYTE *data, LPDWORD size) {
  return WithKey(key, [&](Key &k, bool &) -> LONG {
    auto found = k.values.find(Lower(ValueName(name)));
    if (found == k.values.end())
      return ERROR_FILE_NOT_FOUND;
    const Value &v = found->second;
    if (type)
      *type = v.type;
    if (data && !size)
      return ERROR_INVALID_PARAMETER;
    if (!size)
      return ERROR_SUCCESS;
    DWORD capacity = *size;
    *size = DWORD(v.data.size());
    if (!data)
      return ERROR_SUCCESS;
    if (capacity < v.data.size())
      return ERROR_MORE_DATA;
    std::copy(v.data.begin(), v.data.end(), data);
    return ERROR_SUCCESS;
  });
}

LONG RegSetValueExW(HKEY key, const WCHAR *name, DWORD, DWORD type, const BYTE *data, DWORD size) {
  if (!data && size)
    return ERROR_INVALID_PARAMETER;
  if (type == REG_DWORD && size != 4)
    return ERROR_INVALID_PARAMETER;
  return WithKey(key, [&](Key &k, bool &changed) -> LONG {
    Value v;
    v.name = ValueName(name);
    v.type = type;
    v.data.assign(data, data + size);
    k.values[Lower(v.name)] = v;
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValueW(HKEY key, const WCHAR *name) {
  return WithKey(key, [&](Key &k, bool &changed) -> LONG {
    if (!k.values.erase(Lower(ValueName(name))))
      return ERROR_FILE_NOT_FOUND;
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKeyW(HKEY key, const WCHAR *subKey) {
  std::lock_guard<std::mutex> lock(registryMutex);
  FileLock fileLock;
  Load();
  std::string base = BasePath(key);
  std::string sub = CleanSubPath(ValueName(subKey));
  if (base.empty())
    return ERROR_INVALID_HANDLE;
  if (sub.empty())
    return ERROR_INVALID_PARAMETER; // a key is deleted through its parent
  std::string full = Lower(base + "\\" + sub);
  if (!keys.count(full))
    return ERROR_FILE_NOT_FOUND;
  for (auto it = keys.lower_bound(full); it != keys.end() && it->first.compare(0, full.size(), full) == 0;) {
    bool below = it->first.size() == full.size() || it->first[full.size()] == '\\';
    it = below ? keys.erase(it) : std::next(it);
  }
  return Save();
}

LONG RegCloseKey(HKEY key) {
  std::lock_guard<std::mutex> lock(registryMutex);
  for (const auto &root : kRoots)
    if (root.handle == key)
      return ERROR_SUCCESS;
  return openKeys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
