// A clean kit for each test: its own C: and lock folders, a fake clock, the display reset.
#pragma once
#include "draw_engine.h"
#include "kit_forms.h"
#include "kit_system.h"
#include "kit_resources.h"
#include "kit_state.h"
#include "test_program.h"
#include "win32/files.h"
#include "win32/registry.h"
#include "win32/sync.h"
#include "win32/time.h"
#include "wince/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

class KitTest : public ::testing::Test {
protected:
  KitTest() {
    root_ = std::filesystem::temp_directory_path() /
            ("vok-kit-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root_ / "c");
    std::filesystem::create_directories(root_ / "locks");
    compat::SetDriveTable({{'C', (root_ / "c").string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    compat::SetLockFolder((root_ / "locks").string());
    compat::ReloadRegistry();
    TestProgram::Get().Reset();
    GetDrawEngine().Clear();
    InitDisplay(nullptr, nullptr); // headless display surface
  }
  ~KitTest() override {
    GetDrawEngine().Clear();
    ReleaseBitmapCache();
    compat::ResetHandheldWindowing();
    compat::ResetWindowing();
    DeleteWindow(Kit().displayWindow);
    delete Kit().activeForm;
    Kit() = KitState{};
    compat::SetLockFolder("");
    compat::SetDriveTable({});
    compat::ReloadRegistry();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  static std::basic_string<WCHAR> W(const char *s) { return compat::WideOf(s); }
  compat::FakeClock clock_{1000};
  std::filesystem::path root_;
};
