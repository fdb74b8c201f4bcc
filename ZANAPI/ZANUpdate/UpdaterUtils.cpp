#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/fileio.h"
#include "win32/files.h"
#include "win32/findfiles.h"
#include "win32/time.h"
#include "win32/window.h"

#include <atomic>
#include <clocale>
#include <cstdio>
#include <mutex>

namespace ZANUpdate {
const char *const kNoVersion = "0.0.0.0";

namespace {
std::atomic<char16_t> separator{0};

char16_t LocaleSeparator() {
  // The user's locale is asked once, in a locale object of our own, so the process's
  // locale stays as it is.
  char16_t result = u',';
  static std::once_flag once;
  static char16_t found = u',';
  std::call_once(once, [] {
    locale_t user = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (!user)
      return;
    locale_t previous = uselocale(user);
    const lconv *conv = localeconv();
    if (conv && conv->mon_thousands_sep && conv->mon_thousands_sep[0])
      found = static_cast<unsigned char>(conv->mon_thousands_sep[0]);
    uselocale(previous);
    freelocale(user);
  });
  result = found;
  return result;
}

HANDLE OpenForAttributes(const std::string &path, DWORD access, DWORD disposition) {
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
}
} // namespace

char16_t GetThousandsSeparator() {
  char16_t s = separator.load();
  if (!s) {
    s = LocaleSeparator();
    separator.store(s);
  }
  return s;
}

void SetThousandsSeparator(char16_t s) { separator.store(s); }

uint32_t PumpMessagesFor(uint32_t ms) {
  uint32_t start = GetTickCount(), now;
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    now = GetTickCount();
  } while (now - start < ms);
  return now;
}

std::string ReplaceExtension(const std::string &path, const std::string &extension) {
  std::string result = path;
  size_t nameStart = result.find_last_of("\\/");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = result.rfind('.');
  if (dot != std::string::npos && dot >= nameStart)
    result.erase(dot);
  return result + "." + extension;
}

std::string MakeTempFileName(const std::string &prefix, const std::string &extension) {
  char folder[MAX_PATH + 1] = {0};
  if (GetTempPathA(MAX_PATH, folder) == 0)
    return std::string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char reserved[MAX_PATH] = {0};
    if (GetTempFileNameA(folder, prefix.c_str(), 0, reserved) == 0)
      return std::string();
    std::string name = ReplaceExtension(reserved, extension);
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    DeleteFileA(reserved);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      return name;
    }
  }
  return std::string();
}

uint32_t GetSizeOfFile(const std::string &path) {
  if (path.empty())
    return 0;
  HANDLE h = OpenForAttributes(path, GENERIC_READ, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE)
    return 0;
  DWORD size = GetFileSize(h, nullptr);
  CloseHandle(h);
  return size == INVALID_FILE_SIZE ? 0 : size;
}

uint64_t GetFileWriteTime(const std::string &path) {
  if (path.empty())
    return 0;
  HANDLE h = OpenForAttributes(path, 0, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE)
    return 0;
  FILETIME t{};
  BOOL ok = GetFileTime(h, nullptr, nullptr, &t);
  CloseHandle(h);
  return ok ? (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime : 0;
}

void SetFileWriteTime(const std::string &path, uint64_t time) {
  if (path.empty())
    return;
  HANDLE h = OpenForAttributes(path, GENERIC_WRITE, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE)
    return;
  FILETIME t{static_cast<DWORD>(time & 0xFFFFFFFFu), static_cast<DWORD>(time >> 32)};
  SetFileTime(h, nullptr, nullptr, &t);
  CloseHandle(h);
}

bool FileExists(const std::string &path) {
  if (path.empty())
    return false;
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA(path.c_str(), &data);
  if (h == INVALID_HANDLE_VALUE)
    return false;
  FindClose(h);
  return true;
}

bool FolderExists(const std::string &path) {
  if (path.empty())
    return false;
  if (path.size() == 2 && path[1] == ':')
  {
    UINT type = GetDriveTypeA(path.c_str());
    return type != DRIVE_UNKNOWN && type != DRIVE_NO_ROOT_DIR; // the stand-in's code for an unmapped letter
  }
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolderPath(const std::string &path) {
  if (FolderExists(path))
    return true;
  size_t slash = path.rfind('\\');
  if (slash == std::string::npos)
    return false;
  if (!CreateFolderPath(path.substr(0, slash)))
    return false;
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

std::string MakeFullPath(const std::string &path) {
  if (path.empty() || path[0] != '.')
    return path;
  char current[MAX_PATH + 1] = {0};
  GetCurrentDirectoryA(MAX_PATH, current);
  std::string folder = current;
  if (folder.empty() || folder.back() != '\\')
    folder += '\\';
  if (path == ".")
    return folder;
  if (path.compare(0, 3, "..\\") == 0)
    return folder + path;
  if (path.compare(0, 2, ".\\") == 0)
    return folder + path.substr(2);
  return path;
}

bool IsFtpAddress(const GUIString &address) {
  std::u16string start;
  for (uint32_t i = 0; i < address.Length() && i < 6; ++i) {
    char16_t c = address[i];
    start += c < 256 && c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  }
  return start == u"ftp://" || start == u"ftp:\\\\";
}

GUIString FormatNumber(int32_t n) {
  if (n == 0)
    return GUIString("0");
  uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  uint32_t units = magnitude % 1000, thousands = magnitude / 1000 % 1000, millions = magnitude / 1000000 % 1000,
           billions = magnitude / 1000000000;
  char s = static_cast<char>(GetThousandsSeparator() < 256 ? GetThousandsSeparator() : ',');
  char text[32];
  if (billions)
    snprintf(text, sizeof text, "%u%c%03u%c%03u%c%03u", billions, s, millions, s, thousands, s, units);
  else if (millions)
    snprintf(text, sizeof text, "%u%c%03u%c%03u", millions, s, thousands, s, units);
  else if (thousands)
    snprintf(text, sizeof text, "%u%c%03u", thousands, s, units);
  else
    snprintf(text, sizeof text, "%u", units);
  GUIString result(n < 0 ? "-" : "");
  result.Append(text);
  return result;
}

bool IsLineStart(const GUIString &text, int32_t pos) {
  if (pos == 0)
    return true;
  if (pos < 0 || static_cast<uint32_t>(pos) > text.Length())
    return false;
  char16_t before = text[pos - 1];
  return before == 13 || before == 10;
}

int32_t FindNextLineStart(const GUIString &text, int32_t from) {
  int cr = text.Find(static_cast<char16_t>(13), from), lf = text.Find(static_cast<char16_t>(10), from);
  int found = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
  return found < 0 ? -1 : found + 1;
}
} // namespace ZANUpdate
