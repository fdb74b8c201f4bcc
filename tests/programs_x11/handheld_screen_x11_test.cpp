// Palmgammon and Palmtiles started with a lock folder that does not exist: the window is
// still the handheld's screen at twice its size, with the title bar above and the menu bar
// below the program (pixels read back from the X window).
#include "tests/programs_x11/installed_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {
// The program's visible window (its class is the program's name), "" while there is none.
std::string WindowOfClass(const std::string &name) {
  std::istringstream ids(CommandOutput("xdotool search --onlyvisible --class '^" + name + "$' 2>/dev/null"));
  std::string id;
  ids >> id;
  return id;
}

// "W H" of the window.
std::string SizeOf(const std::string &id) {
  return CommandOutput("xwininfo -id " + id + " | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}'");
}

// The pixel's colour as ImageMagick names it, e.g. "#002478".
std::string PixelAt(const std::string &id, int x, int y) {
  return CommandOutput("import -window " + id + " -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                       " +repage -depth 8 txt:- | grep -o '#[0-9A-F]\\{6\\}' | head -1");
}

class HandheldScreenOnX11 : public ::testing::TestWithParam<Program> {};
} // namespace

TEST_P(HandheldScreenOnX11, AMissingLockFolderStillGivesTheDoubledScreenWithBothBars) {
  const Program &p = GetParam();
  InstalledProgram installed(p);
  installed.SetLockFolder(installed.Root() / "no-such-folder");
  std::optional<XServer> server(std::in_place);
  ASSERT_TRUE(server->Running());
  installed.StartOn(*server);
  std::string id, size;
  for (int tries = 0; tries < 300 && size != "480 640"; ++tries) {
    CommandOutput("sleep 0.1");
    id = WindowOfClass(p.name);
    size = id.empty() ? "" : SizeOf(id);
  }
  ASSERT_EQ(size, "480 640") << p.name << ": 240 x 320 at twice the size";
  std::string title, bar;
  for (int tries = 0; tries < 50 && (title != "#002478" || bar != "#D4D0C8"); ++tries) {
    CommandOutput("sleep 0.1");
    title = PixelAt(id, 360, 4); // right of the title text, above the program (rows 0 to 51)
    bar = PixelAt(id, 400, 636); // right of the menu buttons (rows 588 to 639)
  }
  EXPECT_EQ(title, "#002478") << "the title bar";
  EXPECT_EQ(bar, "#D4D0C8") << "the menu bar";
  server.reset(); // the program ends with its server, before its folder goes
}

INSTANTIATE_TEST_SUITE_P(Handheld, HandheldScreenOnX11,
                         ::testing::Values(Program{"Palmgammon", VOK_PALMGAMMON, "Palmgammon", "Palmgammon.exe"},
                                           Program{"Palmtiles", VOK_PALMTILES, "Palmtiles", "Palmtiles.exe"}),
                         [](const auto &info) { return std::string(info.param.name); });
