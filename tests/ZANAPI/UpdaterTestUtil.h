// The updater tests' world: a C: drive in a temporary folder as the current folder, the
// configuration back at its start with the built-in skin, and scripted message boxes.
#pragma once
#include "TestUtil.h"
#include "ZANAPI/ZANUpdate/HelpFiles.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/files.h"
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zanapi_test {
struct ShownBox {
  std::string text, title;
  int type;
};

class UpdaterFixture : public ::testing::Test {
protected:
  UpdaterFixture() {
    std::filesystem::create_directories(dir.File("c"));
    compat::SetDriveTable({{'C', dir.File("c"), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    SetCurrentDirectoryA("C:\\");
    ZANUpdate::UpdaterConfig &config = ZANUpdate::UpdaterConfig::Get();
    config.Reset();
    config.resources.Custom().Close();
    config.resources.Language().Close();
    config.resources.LoadBuiltIn(nullptr, ZANUpdate::kBuiltInCollectionResource);
    ZANUpdate::ClearHelpFiles();
    ZANUpdate::SetThousandsSeparator(u',');
    ZANUpdate::SetMessageBoxAnswerer([this](const ZANAPI::GUIString &text, const ZANAPI::GUIString &title, int32_t type) {
      boxes.push_back({text.ToStdString(), title.ToStdString(), type});
      if ((type & 0xF) == 5 && answers.empty())
        return ZANUpdate::kWaitForEnd;
      int answer = answers.empty() ? 1 : answers.front();
      if (!answers.empty())
        answers.pop_front();
      return answer;
    });
  }
  ~UpdaterFixture() override {
    ZANUpdate::SetMessageBoxAnswerer(nullptr);
    ZANUpdate::UpdaterConfig::Get().Reset();
    compat::SetDriveTable({});
  }
  // The host path of a file on C:.
  std::string C(const std::string &name) const { return dir.File("c") + "/" + name; }
  static std::string Skin(int id) { return ZANUpdate::UpdaterConfig::Get().resources.GetString(id).ToStdString(); }
  std::string Log() const { return ReadFile(C("LundarUpdate.log")); }

  TempDir dir;
  std::vector<ShownBox> boxes;
  std::deque<int> answers; // button numbers (1 to 3) for the next boxes
};
} // namespace zanapi_test
