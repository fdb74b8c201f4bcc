// A registry file from the fuzzer, read by the stand-in and changed once, so the parser and
// the writer both see it.
#include "win32/files.h"
#include "win32/registry.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {
std::filesystem::path Folder() {
  static std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-registry-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    compat::SetDriveTable({{'C', f.string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    return f;
  }();
  return folder;
}

// The result points into one buffer per thread that the next call overwrites, so use it at once
// and never call this twice within one argument list.
const WCHAR *W(const char *text) {
  static thread_local std::basic_string<WCHAR> wide;
  wide.assign(text, text + std::char_traits<char>::length(text));
  return wide.c_str();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::ofstream(Folder() / "registry.txt", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(size));
  // Reloading comes after the temporary stream has closed the file; without it, keys held from an
  // earlier input could answer the calls below.
  compat::ReloadRegistry();
  HKEY key = nullptr;
  // Only an input that yields this key gets as far as the value reads and the write.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\A"), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    BYTE data[64];
    // On entry length holds the room in data, and the query replaces it with the value's size.
    DWORD type = 0, length = sizeof data;
    RegQueryValueExW(key, W("v"), nullptr, &type, data, &length);
    // A null name reads the key's default value.
    RegQueryValueExW(key, nullptr, nullptr, &type, data, &length);
    DWORD one = 1;
    RegSetValueExW(key, W("w"), 0, REG_DWORD, reinterpret_cast<BYTE *>(&one), 4);
    RegCloseKey(key);
  }
  return 0;
}
