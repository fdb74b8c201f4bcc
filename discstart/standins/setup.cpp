// The disc's setup program, a stand-in: it records the product named in "setup.ini"
// beside it under the machine's setup key, with the folder that holds the product, and ends.
#include "win32/files.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/registry.h"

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
} // namespace

int main() {
  char module[1024] = {};
  if (!GetModuleFileNameA(nullptr, module, sizeof module))
    return 1;
  std::string own = module;
  own.erase(own.find_last_of('\\') + 1);
  const std::string ini = own + "setup.ini";
  char product[260] = {}, folder[260] = {};
  GetPrivateProfileStringA("Setup", "Product", "", product, sizeof product, ini.c_str());
  GetPrivateProfileStringA("Setup", "Folder", "", folder, sizeof folder, ini.c_str());
  const std::string target = ProductFolder(own, folder);
  if (!*product || target.empty()) {
    std::fprintf(stderr, "setup: %s names no product and folder\n", ini.c_str());
    return 1;
  }
  HKEY key = nullptr;
  const auto path = Wide(std::string("SOFTWARE\\Lundar\\Setup\\") + product);
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return 1;
  const auto value = Wide(target);
  const LONG rc = RegSetValueExW(key, Wide("Directory").c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                                 DWORD((value.size() + 1) * sizeof(WCHAR)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? 0 : 1;
}
