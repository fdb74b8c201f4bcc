// Discstart on a screen no taller than its picture opens full screen though its settings
// say "FullScreen" = 0 (and writes 1 back, as a full-screen start does); on a taller
// screen it keeps its window.
#include "tests/programs_x11/installed_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace {
const Program kDiscstart{"Discstart", VOK_DISCSTART, "Discstart", "Discstart.exe"};

std::string FullScreenSetting(const std::filesystem::path &ini) {
  std::ifstream in(ini);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("FullScreen=", 0) == 0)
      return line.substr(11);
  return "";
}

// The setting once the launcher's window is shown (it is written when the window opens).
std::string SettingOnScreen(const std::string &screen) {
  InstalledProgram installed(kDiscstart);
  const auto ini = installed.Folder() / "Discstart.ini";
  EXPECT_EQ(FullScreenSetting(ini), "0");
  std::optional<XServer> server(std::in_place, screen);
  EXPECT_TRUE(server->Running());
  installed.StartOn(*server);
  // The window shows once the first screen is built, after its full screen was decided.
  CommandOutput("timeout 20 xdotool search --sync --onlyvisible --name 'Game Disc'");
  CommandOutput("sleep 0.5");
  std::string setting = FullScreenSetting(ini);
  server.reset();
  return setting;
}
} // namespace

TEST(DiscstartOnX11, ALowScreenForcesFullScreen) {
  EXPECT_EQ(SettingOnScreen("640x480x24"), "1");
  EXPECT_EQ(SettingOnScreen("1024x768x24"), "0");
}
