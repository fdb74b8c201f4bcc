// A setup program on the disc, a stand-in: it records the folder that "setup.ini" beside it
// names under the machine's key (by default the product's setup key, value "Directory"),
// copies the files it lists from beside itself into that folder, makes the folders it
// lists there, and ends. The disc's product setup and the handheld synchronisation
// software's setup are both this program. For the product it installs from the data set
// beside the disc as an installer would: every file the data set ships under the product's
// folder ("shipped.txt") and the product's programs; a settings file (*.ini), which the
// product writes too, only when absent; whatever else the folder holds stays untouched.
#include "win32/files.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/registry.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
std::basic_string<WCHAR> Wide(const std::string &text) { return std::basic_string<WCHAR>(text.begin(), text.end()); }

std::vector<std::string> Split(const std::string &list, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < list.size()) {
    const size_t end = std::min(list.find(separator, start), list.size());
    parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The installed folder: a path with a drive as it stands; else relative to the setup's own
// folder, as drive Z (the host's root), since the data set's product folder lies beside the
// disc, outside its drive.
std::string TargetFolder(const std::string &ownFolder, std::string folder) {
  if (folder.size() > 2 && folder[1] == ':' && folder[2] == '\\')
    return folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder;
  const std::string host = compat::HostPath(ownFolder.c_str());
  if (host.empty() || folder.empty())
    return "";
  for (char &c : folder)
    if (c == '\\')
      c = '/';
  std::error_code error;
  const std::string full = std::filesystem::weakly_canonical(std::filesystem::path(host) / folder, error).string();
  if (error || full.empty() || full[0] != '/')
    return "";
  std::string windows = "Z:" + full;
  for (char &c : windows)
    if (c == '/')
      c = '\\';
  return windows;
}

bool IsFolder(const std::string &path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Makes "relative" below "base" level by level; a name that would climb out or name a
// drive is refused.
bool MakeFolder(const std::string &base, const std::string &relative) {
  std::string path = base;
  for (const std::string &name : Split(relative, '\\')) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/:") != std::string::npos)
      return false;
    path += "\\" + name;
    if (!CreateDirectoryA(path.c_str(), nullptr) && !IsFolder(path))
      return false;
  }
  return true;
}

bool MakeTarget(const std::string &target) {
  if (IsFolder(target))
    return true;
  return target.size() > 3 && MakeFolder(target.substr(0, 2), target.substr(3));
}

bool IsSettingsFile(const std::string &name) {
  if (name.size() < 4)
    return false;
  std::string end = name.substr(name.size() - 4);
  for (char &c : end)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return end == ".ini";
}

bool Exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// One shipped file, "relative" below the product's folder of the data set.
bool InstallFile(const std::string &from, const std::string &target, std::string relative) {
  for (char &c : relative)
    if (c == '/')
      c = '\\';
  const size_t slash = relative.find_last_of('\\');
  if (slash != std::string::npos && !MakeFolder(target, relative.substr(0, slash)))
    return false;
  const std::string name = relative.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty() || name == "." || name == ".." || name.find(':') != std::string::npos)
    return false;
  const std::string to = target + "\\" + relative;
  if (IsSettingsFile(name) && Exists(to))
    return true;
  return CopyFileA((from + "\\" + relative).c_str(), to.c_str(), FALSE) != 0;
}

// The files "shipped.txt" of the data set lists under the product's folder, then its programs.
bool InstallProduct(const std::string &dataSet, const std::string &ships, const std::string &programs,
                    const std::string &target) {
  const std::string from = dataSet + "\\" + ships;
  std::ifstream list(compat::HostPath((dataSet + "\\shipped.txt").c_str()));
  if (!list)
    return false;
  const std::string prefix = ships + "/";
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.compare(0, prefix.size(), prefix) == 0 && !InstallFile(from, target, line.substr(prefix.size())))
      return false;
  }
  for (const std::string &program : Split(programs, ';'))
    if (program.find_first_of("\\/:") != std::string::npos || !InstallFile(from, target, program))
      return false;
  return true;
}

std::string Setting(const std::string &ini, const char *key, const char *fallback = "") {
  char value[1024] = {};
  GetPrivateProfileStringA("Setup", key, fallback, value, sizeof value, ini.c_str());
  return value;
}
} // namespace

int main() {
  char module[1024] = {};
  if (!GetModuleFileNameA(nullptr, module, sizeof module))
    return 1;
  std::string own = module;
  own.erase(own.find_last_of('\\') + 1);
  const std::string ini = own + "setup.ini";
  const std::string product = Setting(ini, "Product"), keyName = Setting(ini, "Key");
  const std::string valueName = Setting(ini, "Value", "Directory");
  const std::string target = TargetFolder(own, Setting(ini, "Folder"));
  if ((product.empty() && keyName.empty()) || target.empty() || !MakeTarget(target)) {
    std::fprintf(stderr, "setup: %s names no product and folder\n", ini.c_str());
    return 1;
  }
  for (const std::string &file : Split(Setting(ini, "Copy"), ';'))
    if (file.find_first_of("\\/:") != std::string::npos ||
        !CopyFileA((own + file).c_str(), (target + "\\" + file).c_str(), FALSE))
      return 1;
  const std::string ships = Setting(ini, "Ships");
  if (!ships.empty()) {
    const std::string dataSet = TargetFolder(own, Setting(ini, "DataSet"));
    if (dataSet.empty() || ships.find_first_of("\\/:.") != std::string::npos ||
        !InstallProduct(dataSet, ships, Setting(ini, "Programs"), target)) {
      std::fprintf(stderr, "setup: cannot install %s from the data set\n", ships.c_str());
      return 1;
    }
  }
  for (const std::string &folder : Split(Setting(ini, "Folders"), ';'))
    if (!MakeFolder(target, folder))
      return 1;
  HKEY key = nullptr;
  const auto path = Wide(!keyName.empty() ? keyName : "SOFTWARE\\Lundar\\Setup\\" + product);
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return 1;
  const auto value = Wide(target);
  const LONG rc = RegSetValueExW(key, Wide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                                 DWORD((value.size() + 1) * sizeof(WCHAR)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? 0 : 1;
}
