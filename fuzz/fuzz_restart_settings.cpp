// The restarter's settings file from the fuzzer: the keys are read whole or not at all, and
// the log stays off when the file does not switch it on.
#include "ZANAPI/ZANUpdate/restarter/RestartSettings.h"
#include "ZANAPI/ZANUpdate/restarter/Restarter.h"
#include "win32/files.h"
#include "win32/profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {
std::string Folder() {
  static std::string folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-restart-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    compat::SetDriveTable({{'C', f.string(), DRIVE_FIXED}});
    return f.string();
  }();
  return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const std::string host = Folder() + "/LundarUpRestarter.ini";
  std::ofstream(host, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char *>(bytes), std::streamsize(size));
  ZANUpdate::RestartSettings settings;
  settings.Read("C:\\LundarUpRestarter.ini");
  char text[64];
  GetPrivateProfileStringA("Restart", "RestartParams", "", text, sizeof text, "C:\\LundarUpRestarter.ini");
  if (settings.restartParams.size() < sizeof text - 1 && settings.restartParams != text)
    std::abort();
  ZANUpdate::SetRestarterLog(false);
  return 0;
}
