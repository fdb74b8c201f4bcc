// A registry file from the fuzzer: read by the stand-in's reader, then the launcher's
// product look-ups (setup key, App Paths, a key path with its value name) over it.
#include "discstart/programstart.h"
#include "win32/files.h"
#include "win32/registry.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
std::filesystem::path cFolder;

void UseOwnDrive() {
  cFolder = std::filesystem::temp_directory_path() / ("vok-fuzz-registry-" + std::to_string(::getpid()));
  std::filesystem::create_directories(cFolder);
  compat::SetDriveTable({{'C', cFolder.string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (cFolder.empty())
    UseOwnDrive();
  std::ofstream(compat::RegistryFilePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
  compat::ReloadRegistry();
  char folder[300];
  for (const char *registry : {"Gamehall", "Game.exe", "SOFTWARE\\Firm\\Game\\Folder", "SOFTWARE\\x\\"})
    GetProductFolder(folder, registry);
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Lundar\\Setup\\Gamehall", 0, KEY_QUERY_VALUE, &key) ==
      ERROR_SUCCESS) {
    BYTE value[16];
    DWORD length = sizeof value, type = 0;
    RegQueryValueExA(key, "Directory", nullptr, &type, value, &length);
    RegCloseKey(key);
  }
  return 0;
}
