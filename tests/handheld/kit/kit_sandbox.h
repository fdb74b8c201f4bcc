// A handheld program's surroundings for one test: its own C: and lock folders (so the
// registry with the preference records is its own), and on leaving, the kit, its windows
// and the drive table put back as a new process finds them.
#pragma once
#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_resources.h"
#include "handheld/kit/kit_state.h"
#include "handheld/kit/kit_forms.h"
#include "win32/files.h"
#include "win32/registry.h"
#include "win32/sync.h"
#include "wince/window.h"

#include <chrono>
#include <filesystem>
#include <string>

class KitSandbox {
public:
  explicit KitSandbox(const std::string &prefix) {
    root = std::filesystem::temp_directory_path() /
           (prefix + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root / "c");
    std::filesystem::create_directories(root / "locks");
    compat::SetDriveTable({{'C', (root / "c").string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    compat::SetLockFolder((root / "locks").string());
    compat::ReloadRegistry();
    kit::GetDrawEngine().Clear();
  }
  ~KitSandbox() {
    ResetKit();
    compat::SetLockFolder("");
    compat::SetDriveTable({});
    compat::ReloadRegistry();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  KitSandbox(const KitSandbox &) = delete;
  KitSandbox &operator=(const KitSandbox &) = delete;

  // The engine, the bitmap cache, the windows and the kit's state as at a first start.
  static void ResetKit() {
    kit::GetDrawEngine().Clear();
    kit::ReleaseBitmapCache();
    compat::ResetHandheldWindowing();
    compat::ResetWindowing();
    kit::DeleteWindow(kit::Kit().displayWindow);
    delete kit::Kit().activeForm;
    kit::Kit() = kit::KitState{};
  }

  std::filesystem::path root;
};
