// Gamehall's data disc taken away while it runs: its drive's folder (here a link to the
// data set's disc) renamed. The program asks whether to quit; Yes ends it with exit code -1.
#include "tests/programs_x11/installed_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

TEST(GamehallDiscRemovalOnX11, TheProgramAsksAndYesEndsIt) {
  const Program gamehall{"Gamehall", VOK_GAMEHALL, "Gamehall", "Gamehall.exe"};
  InstalledProgram installed(gamehall, true);
  std::optional<XServer> server(std::in_place);
  ASSERT_TRUE(server->Running());
  installed.StartOn(*server);
  ASSERT_FALSE(CommandOutput("timeout 20 xdotool search --sync --onlyvisible --name 'Board Games'").empty());
  std::filesystem::rename(installed.DiscLink(), installed.DiscLink().string() + ".out");
  const std::string box = CommandOutput("timeout 20 xdotool search --sync --onlyvisible --name 'Disc Ejected' | head -1");
  ASSERT_FALSE(box.empty()) << "no question about the disc";
  CommandOutput("xdotool key --window " + box + " Return"); // the default button: Yes
  std::string code;
  for (int tries = 0; tries < 100 && code.empty(); ++tries) {
    CommandOutput("sleep 0.1");
    std::ifstream(installed.ExitCodeFile()) >> code;
  }
  EXPECT_EQ(code, "255");
}
