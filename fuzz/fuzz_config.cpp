// An updater configuration file from the fuzzer: read it as "LundarUp.cfg" on a C: drive of
// its own and run every key handler over it.
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/NetSettings.h"
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/ZANUpdate/HelpFiles.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/files.h"

#include <cstdio>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::string folder = [] {
    std::string f = (std::filesystem::temp_directory_path() / "fuzz_config_c").string();
    std::filesystem::create_directories(f);
    compat::SetDriveTable({{'C', f, DRIVE_FIXED}});
    SetCurrentDirectoryA("C:\\");
    return f;
  }();
  FILE *file = std::fopen((folder + "/LundarUp.cfg").c_str(), "wb");
  if (!file)
    return 0;
  std::fwrite(bytes, 1, size, file);
  std::fclose(file);
  ZANUpdate::UpdaterConfig::Get().Reset();
  ZANUpdate::ConfigReader reader;
  reader.ReadConfiguration(ZANAPI::GUIString("LundarUp.exe"));
  ZANUpdate::ClearHelpFiles();
  ZANAPI::NetSettings::RestoreDefaults();
  ZANAPI::CryptoSettings::RestoreDefaults();
  return 0;
}
