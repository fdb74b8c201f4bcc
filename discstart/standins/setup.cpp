// A setup program on the disc, a stand-in: it records the folder of what "setup.ini" beside
// it names under the machine's key (by default the product's setup key, value "Directory"),
// makes the folders it lists there, and ends. The disc's product setup and the handheld
// synchronisation software's setup are both this program.
#include "win32/files.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/registry.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
std::basic_string<WCHAR> Wide(const std::string &text) { return std::basic_string<WCHAR>(text.begin(), text.end()); }

// The product's folder as drive Z (the host's root): the data set's product folder lies
// beside the disc, outside its drive.
std::string ProductFolder(const std::string &ownFolder, std::string relative) {
  const std::string host = compat::HostPath(ownFolder.c_str());
  if (host.empty() || relative.empty())
    return "";
  for (char &c : relative)
    if (c == '\\')
      c = '/';
  std::error_code error;
  const std::string full = std::filesystem::weakly_canonical(std::filesystem::path(host) / relative, error).string();
  if (error || full.empty() || full[0] != '/')
    return "";
  std::string windows = "Z:" + full;
  for (char &c : windows)
    if (c == '/')
      c = '\\';
  return windows;
}
// The ";"-separated folders below the target ("Profiles\\Pocket") that setup makes; a name
// that would climb out or name a drive is refused.
bool MakeFolders(const std::string &target, const std::string &list) {
  size_t start = 0;
  while (start < list.size()) {
    const size_t end = std::min(list.find(';', start), list.size());
    const std::string relative = list.substr(start, end - start);
    start = end + 1;
    std::string path = target;
    size_t from = 0;
    while (from < relative.size()) {
      const size_t cut = std::min(relative.find('\\', from), relative.size());
      const std::string name = relative.substr(from, cut - from);
      from = cut + 1;
      if (name.empty() || name == "." || name == ".." || name.find_first_of("/:") != std::string::npos)
        return false;
      path += "\\" + name;
      const DWORD attributes = CreateDirectoryA(path.c_str(), nullptr) ? FILE_ATTRIBUTE_DIRECTORY
                                                                       : GetFileAttributesA(path.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    }
  }
  return true;
}
} // namespace

int main() {
  char module[1024] = {};
  if (!GetModuleFileNameA(nullptr, module, sizeof module))
    return 1;
  std::string own = module;
  own.erase(own.find_last_of('\\') + 1);
  const std::string ini = own + "setup.ini";
  char product[260] = {}, folder[260] = {}, keyName[260] = {}, valueName[260] = {}, folders[1024] = {};
  GetPrivateProfileStringA("Setup", "Product", "", product, sizeof product, ini.c_str());
  GetPrivateProfileStringA("Setup", "Folder", "", folder, sizeof folder, ini.c_str());
  GetPrivateProfileStringA("Setup", "Key", "", keyName, sizeof keyName, ini.c_str());
  GetPrivateProfileStringA("Setup", "Value", "Directory", valueName, sizeof valueName, ini.c_str());
  GetPrivateProfileStringA("Setup", "Folders", "", folders, sizeof folders, ini.c_str());
  const std::string target = ProductFolder(own, folder);
  if ((!*product && !*keyName) || target.empty()) {
    std::fprintf(stderr, "setup: %s names no product and folder\n", ini.c_str());
    return 1;
  }
  if (!MakeFolders(target, folders))
    return 1;
  HKEY key = nullptr;
  const auto path = Wide(*keyName ? std::string(keyName) : std::string("SOFTWARE\\Lundar\\Setup\\") + product);
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return 1;
  const auto value = Wide(target);
  const LONG rc = RegSetValueExW(key, Wide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                                 DWORD((value.size() + 1) * sizeof(WCHAR)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? 0 : 1;
}
