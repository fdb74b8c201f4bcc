// Each desktop program, started as built from its folder installed on a C: drive of the
// test's own, shows its icon on the X window (_NET_WM_ICON): the class icon 99 of
// Gamehall, Gamesampler and Discstart, LundarUp's main icon set by WM_SETICON and
// Palmtiles' program icon.
#include "tests/testshell/headless.h"
#include "tests/testshell/xserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

struct Program {
  const char *name;
  const char *executable;
  const char *folder;     // its folder of the data set, installed on C:
  const char *moduleFile;
};

std::string Quote(const std::string &s) { return "'" + s + "'"; }

// Every visible top-level window's _NET_WM_ICON as xprop begins it ("Icon (32 x 32)").
std::string IconsOfVisibleWindows() {
  std::string ids = CommandOutput("xdotool search --onlyvisible --name '' 2>/dev/null");
  std::istringstream in(ids);
  std::string found;
  for (std::string id; in >> id;)
    found += CommandOutput("xprop -id " + id + " _NET_WM_ICON | head -c 60") + "\n";
  return found;
}

class WindowIcons : public ::testing::TestWithParam<Program> {};
} // namespace

TEST_P(WindowIcons, TheProgramsWindowShowsItsIcon) {
  const Program &p = GetParam();
  std::optional<XServer> server(std::in_place);
  ASSERT_TRUE(server->Running());
  const fs::path root = NewTemporaryTestFolder("vok-icon-");
  const fs::path build = VOK_BINARY_DIR, disc = build / "disc", folder = root / "c" / p.folder;
  fs::create_directories(folder);
  InstallShippedFiles(disc, p.folder, folder);
  fs::create_directories(root / "locks");
  server->RunInBackground("cd " + Quote(folder.string()) + " && VOK_C_DRIVE=" + Quote((root / "c").string()) +
                         " VOK_DRIVES=" + Quote("D=cdrom:" + (disc / "cd").string()) + " VOK_MODULE_FILE=" +
                         Quote((folder / p.moduleFile).string()) + " VOK_LOCK_DIR=" + Quote((root / "locks").string()) +
                         " SDL_AUDIODRIVER=dummy exec " + Quote(p.executable));
  std::string icons;
  for (int tries = 0; tries < 150 && icons.find("Icon (32 x 32)") == std::string::npos; ++tries) {
    CommandOutput("sleep 0.1");
    icons = IconsOfVisibleWindows();
  }
  EXPECT_NE(icons.find("_NET_WM_ICON(CARDINAL) = \tIcon (32 x 32)"), std::string::npos) << p.name << ":\n" << icons;
  server.reset(); // the program ends with its server, before its folder goes
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowIcons,
                         ::testing::Values(Program{"Gamehall", VOK_GAMEHALL, "Gamehall", "Gamehall.exe"},
                                           Program{"Gamesampler", VOK_GAMESAMPLER, "Gamesampler", "Gamesampler.exe"},
                                           Program{"Discstart", VOK_DISCSTART, "Discstart", "Discstart.exe"},
                                           Program{"LundarUp", VOK_LUNDARUP, "Gamehall", "LundarUp.exe"},
                                           Program{"Palmtiles", VOK_PALMTILES, "Palmtiles", "Palmtiles.exe"}),
                         [](const auto &info) { return std::string(info.param.name); });
