// A profile file (Board.ini and the like) from the fuzzer: list its sections and keys,
// read values and write one back.
#include "win32/files.h"
#include "win32/profile.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {
std::string FilePath() {
  // Runs once, on the first call, so the folder and the drive table exist before the first profile
  // call, and later inputs reuse the same file.
  static std::string path = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-profile-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    compat::SetDriveTable({{'C', f.string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    return (f / "fuzz.ini").string();
  }();
  return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
  // and the file closed before the profile calls open it.
  std::ofstream(FilePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(size));
  char buffer[256];
  // A null section asks for the section names, and a null key, as in the next call, for the key
  // names of one section.
  GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, "C:\\fuzz.ini");
  GetPrivateProfileStringA("Settings", nullptr, "", buffer, sizeof buffer, "C:\\fuzz.ini");
  GetPrivateProfileStringA("Settings", "LanguageCode", "en", buffer, sizeof buffer, "C:\\fuzz.ini");
  GetPrivateProfileIntA("Settings", "CDDrive", 0, "C:\\fuzz.ini");
  WritePrivateProfileStringA("Settings", "LastLogin", "Ann", "C:\\fuzz.ini");
  // A null value deletes the key instead of writing it.
  WritePrivateProfileStringA("Settings", "Gone", nullptr, "C:\\fuzz.ini");
  return 0;
}
