#include "ZANAPI/LaunchBrowser.h"
#include "ZANAPI/StringUtil.h"

#include "win32/files.h"
#include "win32/process.h"
#include "win32/registry.h"

#include <vector>

namespace ZANAPI {
namespace {
constexpr DWORD kMaxPath = 260;
const char *const kSchemes[] = {"http://", "https://", "ftp://"};

bool IsWebAddress(const std::string &url) {
  for (const char *scheme : kSchemes) {
    std::string prefix(scheme);
    if (url.size() > prefix.size() && StringCompareNoCase(url.substr(0, prefix.size()), prefix) == 0)
      return true;
  }
  return false;
}

std::vector<WCHAR> Wide(const std::string &text) {
  std::vector<WCHAR> wide(text.begin(), text.end());
  wide.push_back(0);
  return wide;
}

// The default value of a key under HKEY_CLASSES_ROOT, at most 260 bytes of it.
bool ReadClassDefault(const std::string &subKey, std::string &value) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, Wide(subKey).data(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return false;
  WCHAR data[kMaxPath] = {};
  DWORD size = sizeof data - sizeof(WCHAR);
  DWORD type = 0;
  bool ok = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE *>(data), &size) == ERROR_SUCCESS &&
            type == REG_SZ;
  RegCloseKey(key);
  value.clear();
  for (DWORD i = 0; ok && i < size / sizeof(WCHAR) && data[i]; ++i)
    value.push_back(static_cast<char>(data[i] < 0x100 ? data[i] : '?'));
  return ok;
}

std::string TrimEnd(std::string text) {
  size_t end = text.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}
} // namespace

bool GetBrowserCommand(std::string &program) {
  program.clear();
  std::string fileClass, command;
  if (!ReadClassDefault(".html", fileClass) || !ReadClassDefault(fileClass + "\\shell\\open\\command", command))
    return false;
  size_t quote = command.find('"');
  if (quote == 0) {
    size_t close = command.find('"', 1);
    std::string path = command.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    char shortPath[kMaxPath];
    DWORD length = GetShortPathNameA(path.c_str(), shortPath, kMaxPath);
    if (length == 0 || length >= kMaxPath)
      return false;
    program = shortPath;
  } else if (quote != std::string::npos) {
    program = TrimEnd(command.substr(0, quote));
  }
  return !program.empty();
}

bool LaunchBrowser(const std::string &url) {
  if (!IsWebAddress(url))
    return false;
  HINSTANCE result = ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<intptr_t>(result) > 32;
}
} // namespace ZANAPI
