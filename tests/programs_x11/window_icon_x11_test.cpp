// Each desktop program, started as built from its folder installed on a C: drive of the
// test's own, shows its icon on the X window (_NET_WM_ICON): the class icon 99 of
// Gamehall, Gamesampler and Discstart, LundarUp's main icon set by WM_SETICON and
// Palmtiles' program icon.
#include "tests/programs_x11/installed_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Every visible top-level window's _NET_WM_ICON as xprop begins it ("Icon (32 x 32)").
std::string IconsOfVisibleWindows() {
  std::string ids = CommandOutput("xdotool search --onlyvisible --name '' 2>/dev/null");
  std::istringstream in(ids);
  std::string found;
  for (std::string id; in >> id;)
    found += CommandOutput("xprop -id " + id + " _NET_WM_ICON | head -c 60") + "\n";
  return found;
}

class WindowIconsOnX11 : public ::testing::TestWithParam<Program> {};
} // namespace

TEST_P(WindowIconsOnX11, TheProgramsWindowShowsItsIcon) {
  const Program &p = GetParam();
  InstalledProgram installed(p);
  std::optional<XServer> server(std::in_place);
  ASSERT_TRUE(server->Running());
  installed.StartOn(*server);
  std::string icons;
  for (int tries = 0; tries < 150 && icons.find("Icon (32 x 32)") == std::string::npos; ++tries) {
    CommandOutput("sleep 0.1");
    icons = IconsOfVisibleWindows();
  }
  EXPECT_NE(icons.find("_NET_WM_ICON(CARDINAL) = \tIcon (32 x 32)"), std::string::npos) << p.name << ":\n" << icons;
  server.reset(); // the program ends with its server, before its folder goes
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowIconsOnX11,
                         ::testing::Values(Program{"Gamehall", VOK_GAMEHALL, "Gamehall", "Gamehall.exe"},
                                           Program{"Gamesampler", VOK_GAMESAMPLER, "Gamesampler", "Gamesampler.exe"},
                                           Program{"Discstart", VOK_DISCSTART, "Discstart", "Discstart.exe"},
                                           Program{"LundarUp", VOK_LUNDARUP, "Gamehall", "LundarUp.exe"},
                                           Program{"Palmtiles", VOK_PALMTILES, "Palmtiles", "Palmtiles.exe"}),
                         [](const auto &info) { return std::string(info.param.name); });
