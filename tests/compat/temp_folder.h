// A temporary folder per test, with a drive table of its own: C: fixed, D: CD-ROM, Z: host root.
#pragma once
#include "win32/files.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

// Sets the drive table for the whole process and clears it at the end, so two of these must not be
// alive at once.
class TempDrives {
public:
  TempDrives() {
    // Keeps names apart when two folders are made within one clock tick.
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    root = std::filesystem::temp_directory_path() /
           ("vok-compat-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root / "c");
    std::filesystem::create_directories(root / "disc");
    compat::SetDriveTable({{'C', (root / "c").string(), DRIVE_FIXED},
                           {'D', (root / "disc").string(), DRIVE_CDROM},
                           {'Z', "/", DRIVE_FIXED}});
  }
  ~TempDrives() {
    compat::SetDriveTable({});
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // Makes the parent folders as needed and replaces an existing file.
  void Write(const std::filesystem::path &relative, const std::string &text) const {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::filesystem::path &relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path root;
};
