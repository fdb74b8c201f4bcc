// A movie file from the fuzzer, opened by the digital-video device (read whole when it
// opens), its length asked for, and closed.
#include "win32/files.h"
#include "win32/mci.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {
std::filesystem::path Folder() {
  static std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-movie-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    compat::SetDriveTable({{'C', f.string(), DRIVE_FIXED}});
    return f;
  }();
  return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::ofstream(Folder() / "movie.avi", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes), static_cast<std::streamsize>(size));
  MCI_DGV_OPEN_PARMSA open{};
  open.lpstrElementName = "C:\\movie.avi";
  if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)) == 0) {
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_LENGTH;
    mciSendCommandA(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status));
    mciSendCommandA(open.wDeviceID, MCI_CLOSE, 0, 0);
  }
  return 0;
}
