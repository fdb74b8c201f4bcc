/*
 * Makes a uniquely named temporary folder, maps it as drive C: and enters it; the destructor
 * clears the drive table before deleting the folder, and the error_code overload keeps a failed
 * delete from throwing.
 */
#include "fakegames.h"
#include "win32/files.h"

#include <atomic>
#include <chrono>
#include <string>

WorkingFolder::WorkingFolder() {
  static std::atomic<int> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  root_ = std::filesystem::temp_directory_path() /
          ("vok-shell-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(root_);
  compat::SetDriveTable({{'C', root_.string(), DRIVE_FIXED}});
  SetCurrentDirectoryA("C:\\");
}

WorkingFolder::~WorkingFolder() {
  compat::SetDriveTable({});
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}
